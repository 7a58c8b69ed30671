// Custom scales: named conversions from a channel's pre-scaled ("raw") values to scaled ("eng") ones.
//
// An export that takes the application context (may be null) addresses the application's store, unless the scale's
// name carries a target suffix of its own.
#pragma once

#include "qovnai/types.h"

/// A straight line.
QOVNAI_API int32_t DAQCreateScaleLinear(tTextIn name, double slope, double yIntercept, tErrorOut errorInfo) noexcept;

/// One range mapped onto another.
QOVNAI_API int32_t DAQCreateScaleMapRanges(tTextIn name, double engMin, double engMax, double rawMin, double rawMax,
                                           tErrorOut errorInfo) noexcept;

/// A polynomial and its reverse; see `DAQCalculateReversePolyCoeff`.
QOVNAI_API int32_t DAQCreateScalePolynomial(tTextIn name, tArrayIn<double> forwardCoeffs,
                                            tArrayIn<double> reverseCoeffs, tErrorOut errorInfo) noexcept;

/// Pairs of values, with interpolation between them.
QOVNAI_API int32_t DAQCreateScaleTable(tTextIn name, tArrayIn<double> rawValues, tArrayIn<double> engValues,
                                       tErrorOut errorInfo) noexcept;

// ---- The same in the application's store.

/// A straight line.
QOVNAI_API int32_t DAQCreateScaleLinear110(const uint32_t* app, tTextIn name, double slope, double yIntercept,
                                           tErrorOut errorInfo) noexcept;

/// One range mapped onto another.
QOVNAI_API int32_t DAQCreateScaleMapRanges110(const uint32_t* app, tTextIn name, double engMin, double engMax,
                                              double rawMin, double rawMax, tErrorOut errorInfo) noexcept;

/// A polynomial and its reverse.
QOVNAI_API int32_t DAQCreateScalePolynomial110(const uint32_t* app, tTextIn name, tArrayIn<double> forwardCoeffs,
                                               tArrayIn<double> reverseCoeffs, tErrorOut errorInfo) noexcept;

/// Pairs of values.
QOVNAI_API int32_t DAQCreateScaleTable110(const uint32_t* app, tTextIn name, tArrayIn<double> rawValues,
                                          tArrayIn<double> engValues, tErrorOut errorInfo) noexcept;

// ---- The same with units. `nameOut` receives the scale's name without its target, also after an error.

/// A straight line.
QOVNAI_API int32_t DAQCreateLinScale(const uint32_t* app, tTextIn name, double slope, double yIntercept,
                                     uint32_t preScaledUnits, tTextIn scaledUnits, tTextOut nameOut,
                                     tErrorOut errorInfo) noexcept;

/// One range mapped onto another.
QOVNAI_API int32_t DAQCreateMapScale(const uint32_t* app, tTextIn name, double engMin, double engMax, double rawMin,
                                     double rawMax, uint32_t preScaledUnits, tTextIn scaledUnits, tTextOut nameOut,
                                     tErrorOut errorInfo) noexcept;

/// A polynomial and its reverse.
QOVNAI_API int32_t DAQCreatePolynomialScale(const uint32_t* app, tTextIn name, tArrayIn<double> forwardCoeffs,
                                            tArrayIn<double> reverseCoeffs, uint32_t preScaledUnits,
                                            tTextIn scaledUnits, tTextOut nameOut, tErrorOut errorInfo) noexcept;

/// Pairs of values.
QOVNAI_API int32_t DAQCreateTableScale(const uint32_t* app, tTextIn name, tArrayIn<double> rawValues,
                                       tArrayIn<double> engValues, uint32_t preScaledUnits, tTextIn scaledUnits,
                                       tTextOut nameOut, tErrorOut errorInfo) noexcept;

// ---- Scales in the store.

/// Saves a scale under its own name.
QOVNAI_API int32_t DAQSaveScaleConfig(tTextIn name, tErrorOut errorInfo) noexcept;

/// Deletes a stored scale.
QOVNAI_API int32_t DAQDeleteScaleConfig(tTextIn name, tErrorOut errorInfo) noexcept;

/// Saves a scale under another name, with its author and what the editor may do to it.
QOVNAI_API int32_t DAQSaveScale(tTextIn name, tTextIn saveAs, tTextIn author, uint32_t overwrite, uint32_t allowEditing,
                                uint32_t allowDeletion, tErrorOut errorInfo) noexcept;

/// The same, saying whether a program saved it.
QOVNAI_API int32_t DAQSaveScale130(tTextIn name, tTextIn saveAs, tTextIn author, uint32_t overwrite,
                                   uint32_t allowEditing, uint32_t allowDeletion, uint32_t isSavedFromAPI,
                                   tErrorOut errorInfo) noexcept;

/// The same in the application's store, as saved by a program.
QOVNAI_API int32_t DAQSaveScale140(const uint32_t* app, tTextIn name, tTextIn saveAs, tTextIn author,
                                   uint32_t overwrite, uint32_t allowEditing, uint32_t allowDeletion,
                                   tErrorOut errorInfo) noexcept;
