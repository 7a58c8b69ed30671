// The external calibration of the Tandorin modules.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

// The setup names the channels and the excitation; MAPITandorin751xCalAdjust then takes only the
// handle and its values, so the setup has to come first.
KYREX_API void MAPITandorin751xCalSetup(uint32_t calHandle, const tWideString& channels, double excitation,
                                        tStatus2& status);
// Two doubles and a raw int32_t follow the handle, so the order of the arguments is not protected
// by their types.
KYREX_API void MAPITandorin751xCalAdjust(uint32_t calHandle, double referenceVoltage, double secondValue,
                                         int32_t option, tStatus2& status);
// Needs an excitation after the range, which the setups of the 7182, 7654, 7239 and 7907 do not.
// `calMode` is a raw int32_t.
KYREX_API void MAPITandorin7268CalSetup(uint32_t calHandle, const tWideString& channels, int32_t calMode,
                                        double rangeMax, double rangeMin, double excitation, tStatus2& status);
// Takes nothing but the handle, so the channels and range of the query can only come from what was
// set up on it.
KYREX_API void MAPITandorin7268GetAdjustmentPointsF64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
KYREX_API void MAPITandorin7268CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// The order of work is setup, points, then an adjust for a point. The range is given maximum
// first: 10.0, -10.0.
KYREX_API void MAPITandorin7182CalSetup(uint32_t calHandle, const tWideString& channels, double rangeMax,
                                        double rangeMin, tStatus2& status);
KYREX_API void MAPITandorin7182GetAdjustmentPointsF64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
// Has no channel argument, so the adjust depends on the setup made with the same handle.
KYREX_API void MAPITandorin7182CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Has the same signature as the setups of the 7182, 7239 and 7907. Only the name picks the model,
// and a wrong one still compiles.
KYREX_API void MAPITandorin7654CalSetup(uint32_t calHandle, const tWideString& channels, double rangeMax,
                                        double rangeMin, tStatus2& status);
KYREX_API void MAPITandorin7654GetAdjustmentPointsF64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
KYREX_API void MAPITandorin7654CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPITandorin7239CalSetup(uint32_t calHandle, const tWideString& channels, double rangeMax,
                                        double rangeMin, tStatus2& status);
KYREX_API void MAPITandorin7239GetAdjustmentPointsF64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
KYREX_API void MAPITandorin7239CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Setup, points and adjust should use the same model number and the same handle, since nothing in
// the types links them.
KYREX_API void MAPITandorin7907CalSetup(uint32_t calHandle, const tWideString& channels, double rangeMax,
                                        double rangeMin, tStatus2& status);
KYREX_API void MAPITandorin7907GetAdjustmentPointsF64(uint32_t calHandle, tVector<double>& points, tStatus2& status);
KYREX_API void MAPITandorin7907CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// This model has neither a setup nor a query for points here, so the handle and the reference
// voltage are the whole input; the same holds for the 7371 and 7716.
KYREX_API void MAPITandorin7548CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPITandorin7371CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
KYREX_API void MAPITandorin7716CalAdjust(uint32_t calHandle, double referenceVoltage, tStatus2& status);
// Without a setup call for this model, the channels are named in the adjust itself.
KYREX_API void MAPITandorin7989CalAdjust(uint32_t calHandle, const tWideString& channels, double referenceVoltage,
                                         tStatus2& status);
// Takes a list of references in one call instead of one per call, so the order of the entries
// carries meaning and has to match the points measured.
KYREX_API void MAPITandorin7604CalAdjust(uint32_t calHandle, const tWideString& channels,
                                         const tVector<double>& references, tStatus2& status);
// The points depend on `outputType`; pass the same type here and to MAPITandorin7840CalSetup.
KYREX_API void MAPITandorin7840GetAdjustmentPointsF64(uint32_t calHandle, tUsageTypeAO outputType,
                                                      tVector<double>& points, tStatus2& status);
KYREX_API void MAPITandorin7840CalSetup(uint32_t calHandle, const tWideString& channels, tUsageTypeAO outputType,
                                        double outputValue, tStatus2& status);
// The output type is not repeated, so it comes from the setup; `channels` is repeated and should
// name the same channels.
KYREX_API void MAPITandorin7840CalAdjust(uint32_t calHandle, const tWideString& channels, double referenceValue,
                                         tStatus2& status);

} // namespace nQOVOTA100
