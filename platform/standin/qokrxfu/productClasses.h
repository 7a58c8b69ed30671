// The stand-in's product classes. All locations know the same ones, and none at the start of a test.
#pragma once

#include "standin/qokrxfu/storageSession.h"

namespace nStandIn {

/// Identifiers are given as their text, in lower case.
struct tProductClass {
    std::string id;
    std::string baseClass{};
    uint32_t productNumber = 0;
    std::string productType{};
    std::string family{};
    bool supportsSimulation = true;
    std::map<tAttributeID, tValue> attributes{};
};

/// Lists give the classes in the order in which they were added.
KYREX_API void addProductClass(tProductClass product);

} // namespace nStandIn
