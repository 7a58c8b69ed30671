// The inside of a status description.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qorusku/reportables.h"
#include "qorusku/tGenericStatusDescription.h"

struct nQORUSK100::tStatus2Description::tBody {
    struct tReportItem {
        int32_t key;
        /// Never changed, so copies of a description share it.
        std::shared_ptr<const iVariantReportable> value;
    };

    std::string component;
    std::string file;
    uint32_t line = 0;
    std::vector<int32_t> headers;
    std::vector<tReportItem> items;

    // Only a generic description has these, one text per usage.
    std::vector<nQOBRUN100::tUsageAndDataType> usages;
    std::vector<std::u16string> usageTexts;
};
