// Export and import of the configuration.
#include "qokrxfu/exportImport.h"
#include "qovnai/exportImport.h"
#include "qovnai/store/storeFrames.h"

using namespace nQOVNAI100;

namespace {

constexpr char kSource[] = "vnexportImport";

int32_t exportConfiguration(tURL::tFileFormat format, tTextIn firstText, tTextIn secondText, uint32_t flag,
                            tErrorOut errorInfo)
{
    return forwardWithoutToken(kSource, errorInfo, exportTasksChannelsScalesToFile, wideText(firstText),
                               wideText(secondText), format, flag);
}

int32_t importConfiguration(tURL::tFileFormat format, tTextIn firstText, tTextIn secondText, uint32_t flag,
                            tErrorOut errorInfo)
{
    // The second text is converted before the first, so its failure is the one that is reported.
    const auto read = [&](const tWideString& second, const tWideString& first, tStatus2& status) {
        importTasksChannelsScalesFromFile(first, format, second, flag, status);
    };
    return forwardWithoutToken(kSource, errorInfo, read, wideText(secondText), wideText(firstText));
}

} // namespace

int32_t DAQExportConfigurationIni(tTextIn firstText, const void*, const void*, tTextIn secondText, uint8_t flag,
                                  tErrorOut errorInfo) noexcept
{
    return exportConfiguration(tURL::kINI, firstText, secondText, flag, errorInfo);
}

int32_t DAQExportConfigurationTabDelimited(tTextIn firstText, const void*, const void*, tTextIn secondText,
                                           uint8_t flag, tErrorOut errorInfo) noexcept
{
    return exportConfiguration(tURL::kTabDelimited, firstText, secondText, flag, errorInfo);
}

int32_t DAQImportConfigurationIni(tTextIn firstText, tTextIn secondText, uint8_t flag, tErrorOut errorInfo) noexcept
{
    return importConfiguration(tURL::kINI, firstText, secondText, flag, errorInfo);
}

int32_t DAQImportConfigurationTabDelimited(tTextIn firstText, tTextIn secondText, uint8_t flag,
                                           tErrorOut errorInfo) noexcept
{
    return importConfiguration(tURL::kTabDelimited, firstText, secondText, flag, errorInfo);
}
