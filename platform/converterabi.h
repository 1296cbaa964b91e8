// The interface between the program and a text converter module: four C functions, each
// optional, and the two callbacks through which RTF crosses in a shared 4096-byte buffer.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// A block of memory lent to the module (a file name, a class name or the shared buffer).
// Strings are zero-terminated; file names are in the system's own encoding of file names.
typedef struct ConverterBlock {
    unsigned char *data;
    uint32_t size;
} ConverterBlock;

// The size of the buffer through which RTF crosses.
enum { kConverterBufferSize = 4096 };

// Called by the module each time it has put `bytes` RTF bytes into the buffer; answers 0, or
// a negative value when the module must stop (-9: there is no buffer).
typedef int32_t (*ConverterOutputCallback)(int32_t bytes, int32_t percent);
// Called by the module for the next RTF bytes; answers how many the program put into the
// buffer, 0 at the end, or a negative value when the module must stop (-8: no buffer).
typedef int32_t (*ConverterInputCallback)(int32_t reserved1, int32_t reserved2);

// "InitConverter32": once after loading; the result is ignored.
typedef int32_t (*InitConverterFunction)(void *mainWindow, const char *applicationName);
// "IsFormatCorrect32": 1 when the module reads the file.
typedef int32_t (*IsFormatCorrectFunction)(ConverterBlock *fileName, ConverterBlock *className);
// "ForeignToRtf32": reads the file and hands its RTF out; 0 on success.
typedef int32_t (*ForeignToRtfFunction)(ConverterBlock *fileName, void *storage,
                                        ConverterBlock *buffer, ConverterBlock *className,
                                        ConverterBlock *subset, ConverterOutputCallback output);
// "RtfToForeign32": takes RTF in and writes the file; 0 on success.
typedef int32_t (*RtfToForeignFunction)(ConverterBlock *fileName, void *storage,
                                        ConverterBlock *buffer, ConverterBlock *className,
                                        ConverterInputCallback input);

#ifdef __cplusplus
}
#endif
