// What every header of the driver API needs.
#pragma once

#include "qorusku/tStatus2.h"
#include "qozubu/containers.h"

namespace nQOKRXA100 {

using tAttributeID = uint32_t;

/// A value of the framework's single enumeration space. Each enumeration is an alias of it (see enumerations.h).
using tEnumValue = int32_t;

} // namespace nQOKRXA100

namespace nQOVOTA100 {

using namespace nQOKRXA100;
using nQOKRXS100::tList;
using nQOKRXS100::tString;
using nQOKRXS100::tVector;
using nQOKRXS100::tWideString;
using nQORUSK100::tStatus2;

using tNameList = tList<tWideString>;
using tNameVector = tVector<tWideString>;

class tTask;

} // namespace nQOVOTA100
