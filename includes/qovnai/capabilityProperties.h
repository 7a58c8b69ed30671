// What a device can do; `attributeID` says which capability is meant. The active property names the device. Unless it
// holds "::||::" and a target of its own, the device is one of the session's target.
//
// Columns: export, type of the value, kind, the first line of the name's statuses, the lines of the value's.
#pragma once

#include "qovnai/propertyAccessors.h"

// clang-format off

/// A list that the device does not have reads as an empty one. The elements of a list are set as they come. `tTwice`
/// asks once more when the driver answers -89000.
#define QOVNAI_CAPABILITY_PROPERTIES(GET, SET, RESET) \
    GET(getCapabilitiesBoolAP, uint8_t, tBool, 11733, 11727) \
    SET(setCapabilitiesBoolAP, uint8_t, tBool, 11787) \
    RESET(resetCapabilitiesBoolAP, tOnce, 11837) \
    GET(getCapabilitiesBoolVtrAP, tArrayOut<uint8_t>, tBoolVtr, 11889) \
    SET(setCapabilitiesBoolVtrAP, tArrayIn<uint8_t>, tBoolVtr, 11948) \
    RESET(resetCapabilitiesBoolVtrAP, tOnce, 12000) \
    GET(getCapabilitiesF64AP, double, tF64, 12059, 12052) \
    SET(setCapabilitiesF64AP, double, tF64, 12111) \
    RESET(resetCapabilitiesF64AP, tOnce, 12161) \
    GET(getCapabilitiesF64VtrAP, tArrayOut<double>, tF64Vtr, 12213) \
    SET(setCapabilitiesF64VtrAP, tArrayIn<double>, tF64Vtr, 12272) \
    RESET(resetCapabilitiesF64VtrAP, tOnce, 12324) \
    GET(getCapabilitiesI32AP, int32_t, tI32OrI64, 12383, 12376, 12411) \
    SET(setCapabilitiesI32AP, int32_t, tI32OrI64, 12449) \
    RESET(resetCapabilitiesI32AP, tTwice, 12505) \
    GET(getCapabilitiesI32VtrAP, tArrayOut<int32_t>, tI32Vtr, 12563) \
    SET(setCapabilitiesI32VtrAP, tArrayIn<int32_t>, tI32Vtr, 12622) \
    RESET(resetCapabilitiesI32VtrAP, tTwice, 12674) \
    GET(getCapabilitiesI32EnumAP, int32_t, tEnum, 12739, 12732) \
    SET(setCapabilitiesI32EnumAP, int32_t, tEnum, 12791) \
    RESET(resetCapabilitiesI32EnumAP, tOnce, 12841) \
    GET(getCapabilitiesI32EnumVtrAP, tArrayOut<int32_t>, tEnumVtr, 12893) \
    SET(setCapabilitiesI32EnumVtrAP, tArrayIn<int32_t>, tEnumVtr, 12952) \
    RESET(resetCapabilitiesI32EnumVtrAP, tOnce, 13004) \
    GET(getCapabilitiesU32AP, uint32_t, tU32OrU64, 13063, 13056) \
    SET(setCapabilitiesU32AP, uint32_t, tU32OrU64, 13123) \
    RESET(resetCapabilitiesU32AP, tTwice, 13179) \
    GET(getCapabilitiesU32VtrAP, tArrayOut<uint32_t>, tU32Vtr, 13237) \
    SET(setCapabilitiesU32VtrAP, tArrayIn<uint32_t>, tU32Vtr, 13296) \
    RESET(resetCapabilitiesU32VtrAP, tTwice, 13348) \
    GET(getCapabilitiesWstringAP, tTextOut, tWstring, 13406) \
    SET(setCapabilitiesWstringAP, tTextIn, tWstring, 13467) \
    RESET(resetCapabilitiesWstringAP, tOnce, 13521) \
    GET(getCapabilitiesWstringVtrAP, tTextArrayOut, tWstringVtr, 13573) \
    SET(setCapabilitiesWstringVtrAP, tTextArrayIn, tWstringVtr, 13633) \
    RESET(resetCapabilitiesWstringVtrAP, tOnce, 13686)

// clang-format on

QOVNAI_CAPABILITY_PROPERTIES(QOVNAI_DECLARE_SESSION_GET, QOVNAI_DECLARE_SESSION_SET, QOVNAI_DECLARE_SESSION_RESET)

/// `getCapabilitiesI32EnumVtrAP` under another name: it does pass `attributeID` on.
QOVNAI_API int32_t get304E(void* session, const tTextIn* device, uint32_t attributeID, tArrayOut<int32_t>* value,
                           tErrorOut* errorInfo) noexcept;
