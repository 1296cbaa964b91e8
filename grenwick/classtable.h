// The server's classes in the order of registration and lookup: WordCount, RemoveDup,
// AutoCorrect, with their ProgIDs, descriptions and cached class factories.
#pragma once

#include "grenwick/classfactory.h"

#include <QString>

#include <mutex>
#include <span>

namespace quorvane::grenwick {

struct ClassEntry {
    com::CLSID clsid;
    const char *progId;
    const char *versionIndependentProgId;
    com::UINT descriptionId; // a string of the server's resources
    ObjectCreator createObject;
    // Made once, on the first request, and kept until the server is unloaded.
    std::once_flag factoryMade{};
    CClassFactory *factory = nullptr;
};

std::span<ClassEntry> classTable();
// The entry of `clsid`, or null.
ClassEntry *findClass(const com::CLSID &clsid);

// Writes the class's ProgID keys and then its CLSID key (description, ProgIDs, the server's
// file `serverPath` and the threading model "both"). Answers the failure to write the ProgID
// keys; one inside the CLSID key only stops its remaining values.
com::HRESULT registerClass(const ClassEntry &entry, const QString &serverPath);
// Removes the class's ProgID keys and its CLSID key with all their subkeys.
void unregisterClass(const ClassEntry &entry);

} // namespace quorvane::grenwick
