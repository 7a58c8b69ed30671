#pragma once

#include <cstdint>

#include "moduleLinkage.h"

/// A version in one word; a later version is a greater number.
using tZJVersion = uint32_t;

struct tZJVersionText {
    char text[24];
};

/// For example "18.6.0f1".
KYREX_API tZJVersionText zjVersionToText(tZJVersion version) noexcept;
