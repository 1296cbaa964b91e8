// The chain of stages that turns a stream in one encoding into a stream in another.
#pragma once

#include "encodingname.h"
#include "streamconverter.h"
#include "richtext/utf16transcoder.h"
#include "richtext/utf8decoder.h"
#include "richtext/utf8encoder.h"

#include <memory>
#include <string>
#include <string_view>

namespace qelconv {

// Converts a stream piece by piece in constant memory between any two of the engine's
// encodings and UTF-8:
//   encoding -> encoding   the engine, through CStreamConverter
//   one-byte -> UTF-8      each byte read in the source's own table (CUtf8Encoder)
//   other    -> UTF-8      the engine to QEL-WINDOWS, then CUtf8Encoder
//   UTF-8 -> one-byte      CUtf8Decoder straight into the target's table
//   UTF-8 -> other         CUtf8Decoder into QEL-WINDOWS, then the engine
//   UTF-16 -> any          CUtf16Transcoder to UTF-8 first, then as UTF-8
// Equal source and target copy the bytes unchanged. Failures throw CCliError naming `name`.
class CConversionPipeline {
public:
    // `from` is never Auto, `to` is Viet or Utf8.
    CConversionPipeline(const Charset &from, const Charset &to, bool replace, std::string name);
    ~CConversionPipeline();

    // Appends the converted form of what `input` completes to `output`.
    void push(std::string_view input, std::string &output);
    // Ends the stream.
    void finish(std::string &output);

    // Characters written as "?" (UTF-8 input in replace mode).
    std::size_t replacements() const;

private:
    void run(std::string_view input, bool end, std::string &output);
    void engine(int code) const;
    void decoded(bool ok) const;

    std::string m_name;
    std::unique_ptr<qel::rt::CUtf16Transcoder> m_transcoder;
    std::unique_ptr<qel::rt::CUtf8Decoder> m_decoder;
    std::unique_ptr<CStreamConverter> m_converter;
    std::unique_ptr<qel::rt::CUtf8Encoder> m_encoder;
    std::string m_transcoded; // output of the transcoder
    std::string m_decoded;   // output of the decoder
    std::string m_converted; // output of the engine, before the encoder
};

} // namespace qelconv
