// Custom scales: four kinds in three generations. The second puts the scale into the application's store, and the third
// adds units and gives the scale's name back.
#include "qokrxa/channelAttributeIDs.h"
#include "qokrxfu/scales.h"
#include "qovnai/bridge/forward.h"
#include "qovnai/scales.h"
#include "qovnai/tasks/storeLocation.h"
#include "qovota/targetSuffix.h"

using namespace nQOVNAI100;

namespace {

/// The suffix is appended even when the location is empty.
void appendTargetURL(const uint32_t* application, tWideString& name, tCall& call)
{
    tWideString location;
    getStoreLocation(application, location, call.status);
    if (!call.isClean())
        return;
    name.append(kURLSuffix);
    name.append(location);
    checkAllocation(name, call.origin(40), call.status);
}

tText scaleName(tTextIn name)
{
    return trimmedText("scaleName", name);
}

/// A scale's name that, unless it names a target itself, gets the application's store as its target.
struct tScaleOfApplication : tText {
    const uint32_t* application;

    void logParameter(tCall& call) const
    {
        address("vnAppRef", application).logParameter(call);
        tText::logParameter(call);
    }
    void convert(tCall& call)
    {
        tText::convert(call);
        if (!hasTargetSuffix(wide))
            appendTargetURL(application, wide, call);
    }
};

tScaleOfApplication scaleName(const uint32_t* application, tTextIn name)
{
    return {scaleName(name), application};
}

/// The caller gets the name without its target, as the framework left it; after a failure too.
struct tCreatedScale : tTextResult {
    void writeBack(tCall& call)
    {
        tStatus2 naming;
        tWideString location;
        splitNameAndLocation(wide, location, wide, naming);
        scopedWstringToLStr(wide, target, naming);
        if (naming.isFatal())
            setLStrEmpty(target);
        call.status.merge(naming);
    }
};

template <class tOperation, class... tParameters>
int32_t onScale(const char* apiName, tOperation operation, tErrorOut errorInfo, tParameters&&... parameters)
{
    return forwardCall({apiName, "vncreateScale"}, errorInfo, operation, storedAsOwn(parameters)..., errorReport());
}

/// What the third generation has besides the scale's own values.
struct tUnitsAndName {
    const uint32_t* application;
    tTextIn name;
    uint32_t preScaledUnits;
    tTextIn scaledUnits;
    tTextOut nameOut;
    tErrorOut errorInfo;
};

template <class tOperation, class... tValues>
int32_t createScaleWithUnits(const char* apiName, tOperation operation, const tUnitsAndName& scale, tValues&&... values)
{
    return onScale(apiName, operation, scale.errorInfo, scaleName(scale.application, scale.name), values...,
                   enumeration("preScaledUnits", kScalePreScaledUnits, scale.preScaledUnits),
                   trimmedText("scaledUnits", scale.scaledUnits),
                   tCreatedScale{textResult("scaleNameOut", scale.nameOut)});
}

struct tSaveOptions {
    tTextIn saveAs;
    tTextIn author;
    uint32_t overwrite;
    uint32_t allowEditing;
    uint32_t allowDeletion;
};

template <class tName, class... tMore>
int32_t saveScale(const char* apiName, tErrorOut errorInfo, tName name, const tSaveOptions& options, tMore... more)
{
    const auto save = [](auto&&... arguments) { MAPISaveScale(arguments...); };
    return onScale(apiName, save, errorInfo, name, trimmedText("saveAs", options.saveAs),
                   text("author", options.author), number("overwriteMode", options.overwrite),
                   number("allowInteractiveEditing", options.allowEditing),
                   number("allowInteractiveDeletion", options.allowDeletion), more...);
}

} // namespace

int32_t DAQCreateScaleLinear(tTextIn name, double slope, double yIntercept, tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleLinear", MAPICreateScaleLinear, errorInfo, scaleName(name), number("slope", slope),
                   number("yIntercept", yIntercept));
}

int32_t DAQCreateScaleLinear110(const uint32_t* app, tTextIn name, double slope, double yIntercept,
                                tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleLinear110", MAPICreateScaleLinear, errorInfo, scaleName(app, name),
                   number("slope", slope), number("yIntercept", yIntercept));
}

int32_t DAQCreateLinScale(const uint32_t* app, tTextIn name, double slope, double yIntercept, uint32_t preScaledUnits,
                          tTextIn scaledUnits, tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    return createScaleWithUnits("DAQCreateLinScale", MAPICreateLinScale,
                                {app, name, preScaledUnits, scaledUnits, nameOut, errorInfo}, number("slope", slope),
                                number("yIntercept", yIntercept));
}

int32_t DAQCreateScaleMapRanges(tTextIn name, double engMin, double engMax, double rawMin, double rawMax,
                                tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleMapRanges", MAPICreateScaleMapRanges, errorInfo, scaleName(name),
                   number("engMin", engMin), number("engMax", engMax), number("rawMin", rawMin),
                   number("rawMax", rawMax));
}

int32_t DAQCreateScaleMapRanges110(const uint32_t* app, tTextIn name, double engMin, double engMax, double rawMin,
                                   double rawMax, tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleMapRanges110", MAPICreateScaleMapRanges, errorInfo, scaleName(app, name),
                   number("engMin", engMin), number("engMax", engMax), number("rawMin", rawMin),
                   number("rawMax", rawMax));
}

int32_t DAQCreateMapScale(const uint32_t* app, tTextIn name, double engMin, double engMax, double rawMin, double rawMax,
                          uint32_t preScaledUnits, tTextIn scaledUnits, tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    return createScaleWithUnits("DAQCreateMapScale", MAPICreateMapScale,
                                {app, name, preScaledUnits, scaledUnits, nameOut, errorInfo}, number("engMin", engMin),
                                number("engMax", engMax), number("rawMin", rawMin), number("rawMax", rawMax));
}

int32_t DAQCreateScalePolynomial(tTextIn name, tArrayIn<double> forwardCoeffs, tArrayIn<double> reverseCoeffs,
                                 tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScalePolynomial", MAPICreateScalePolynomial, errorInfo, scaleName(name),
                   array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs));
}

int32_t DAQCreateScalePolynomial110(const uint32_t* app, tTextIn name, tArrayIn<double> forwardCoeffs,
                                    tArrayIn<double> reverseCoeffs, tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScalePolynomial110", MAPICreateScalePolynomial, errorInfo, scaleName(app, name),
                   array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs));
}

int32_t DAQCreatePolynomialScale(const uint32_t* app, tTextIn name, tArrayIn<double> forwardCoeffs,
                                 tArrayIn<double> reverseCoeffs, uint32_t preScaledUnits, tTextIn scaledUnits,
                                 tTextOut nameOut, tErrorOut errorInfo) noexcept
{
    return createScaleWithUnits("DAQCreatePolynomialScale", MAPICreatePolynomialScale,
                                {app, name, preScaledUnits, scaledUnits, nameOut, errorInfo},
                                array("forwardCoeffs", forwardCoeffs), array("reverseCoeffs", reverseCoeffs));
}

int32_t DAQCreateScaleTable(tTextIn name, tArrayIn<double> rawValues, tArrayIn<double> engValues,
                            tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleTable", MAPICreateScaleTable, errorInfo, scaleName(name),
                   array("rawValues", rawValues), array("engValues", engValues));
}

int32_t DAQCreateScaleTable110(const uint32_t* app, tTextIn name, tArrayIn<double> rawValues,
                               tArrayIn<double> engValues, tErrorOut errorInfo) noexcept
{
    return onScale("DAQCreateScaleTable110", MAPICreateScaleTable, errorInfo, scaleName(app, name),
                   array("rawValues", rawValues), array("engValues", engValues));
}

int32_t DAQCreateTableScale(const uint32_t* app, tTextIn name, tArrayIn<double> rawValues, tArrayIn<double> engValues,
                            uint32_t preScaledUnits, tTextIn scaledUnits, tTextOut nameOut,
                            tErrorOut errorInfo) noexcept
{
    return createScaleWithUnits("DAQCreateTableScale", MAPICreateTableScale,
                                {app, name, preScaledUnits, scaledUnits, nameOut, errorInfo},
                                array("rawValues", rawValues), array("engValues", engValues));
}

int32_t DAQSaveScaleConfig(tTextIn name, tErrorOut errorInfo) noexcept
{
    return onScale("DAQSaveScaleConfig", MAPISaveScaleConfig, errorInfo, scaleName(name));
}

int32_t DAQDeleteScaleConfig(tTextIn name, tErrorOut errorInfo) noexcept
{
    return onScale("DAQDeleteScaleConfig", MAPIDeleteScaleConfig, errorInfo, scaleName(name));
}

int32_t DAQSaveScale(tTextIn name, tTextIn saveAs, tTextIn author, uint32_t overwrite, uint32_t allowEditing,
                     uint32_t allowDeletion, tErrorOut errorInfo) noexcept
{
    return saveScale("DAQSaveScale", errorInfo, scaleName(name),
                     {saveAs, author, overwrite, allowEditing, allowDeletion});
}

int32_t DAQSaveScale130(tTextIn name, tTextIn saveAs, tTextIn author, uint32_t overwrite, uint32_t allowEditing,
                        uint32_t allowDeletion, uint32_t isSavedFromAPI, tErrorOut errorInfo) noexcept
{
    return saveScale("DAQSaveScale130", errorInfo, scaleName(name),
                     {saveAs, author, overwrite, allowEditing, allowDeletion},
                     number("isSavedFromAPI", isSavedFromAPI));
}

int32_t DAQSaveScale140(const uint32_t* app, tTextIn name, tTextIn saveAs, tTextIn author, uint32_t overwrite,
                        uint32_t allowEditing, uint32_t allowDeletion, tErrorOut errorInfo) noexcept
{
    constexpr uint32_t kSavedFromAPI = 1;
    return saveScale("DAQSaveScale140", errorInfo, scaleName(app, name),
                     {saveAs, author, overwrite, allowEditing, allowDeletion}, kSavedFromAPI);
}
