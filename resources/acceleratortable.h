// The main accelerator table (table 128): which key sends which command.
#pragma once

#include <QKeyCombination>

#include <span>

namespace quorvane {

struct AcceleratorDef {
    QKeyCombination key;
    int command;
};

std::span<const AcceleratorDef> acceleratorTable();

} // namespace quorvane
