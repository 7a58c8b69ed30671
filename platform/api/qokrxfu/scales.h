// Custom scales. A name may carry a target suffix.
#pragma once

#include "qokrxfu/enumerations.h"

namespace nQOVOTA100 {

KYREX_API void MAPICreateScaleLinear(const tWideString& name, double slope, double intercept, tStatus2& status);
KYREX_API void MAPICreateScaleMapRanges(const tWideString& name, double engMin, double engMax, double rawMin,
                                        double rawMax, tStatus2& status);
KYREX_API void MAPICreateScalePolynomial(const tWideString& name, const tVector<double>& forward,
                                         const tVector<double>& reverse, tStatus2& status);
KYREX_API void MAPICreateScaleTable(const tWideString& name, const tVector<double>& raw, const tVector<double>& eng,
                                    tStatus2& status);

// These take units too, and give the full name of the scale that they made.
KYREX_API void MAPICreateLinScale(const tWideString& name, double slope, double intercept,
                                  tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits,
                                  tWideString& createdName, tStatus2& status);
KYREX_API void MAPICreateMapScale(const tWideString& name, double engMin, double engMax, double rawMin, double rawMax,
                                  tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits,
                                  tWideString& createdName, tStatus2& status);
KYREX_API void MAPICreatePolynomialScale(const tWideString& name, const tVector<double>& forward,
                                         const tVector<double>& reverse, tUnitsPreScaled preScaledUnits,
                                         const tWideString& scaledUnits, tWideString& createdName, tStatus2& status);
KYREX_API void MAPICreateTableScale(const tWideString& name, const tVector<double>& raw, const tVector<double>& eng,
                                    tUnitsPreScaled preScaledUnits, const tWideString& scaledUnits,
                                    tWideString& createdName, tStatus2& status);

KYREX_API void MAPISaveScaleConfig(const tWideString& name, tStatus2& status);
KYREX_API void MAPIDeleteScaleConfig(const tWideString& name, tStatus2& status);
KYREX_API void MAPISaveScale(const tWideString& name, const tWideString& saveAs, const tWideString& author,
                             uint32_t overwrite, uint32_t allowEditing, uint32_t allowDeletion, tStatus2& status);
KYREX_API void MAPISaveScale(const tWideString& name, const tWideString& saveAs, const tWideString& author,
                             uint32_t overwrite, uint32_t allowEditing, uint32_t allowDeletion, uint32_t isSavedFromAPI,
                             tStatus2& status);

} // namespace nQOVOTA100
