// Tables of calls, each with what the framework and the log must show for it.
#pragma once

#include "support/tHostTest.h"

namespace nTest {

// One row of a table. Both texts are compared whole, so they must match to the blank.
struct tExpectedCall {
    std::function<int32_t()> call;
    std::string operation;
    /// "name(parameters) -> results"
    std::string record;
};

class tCallTable : public tTaskTest {
protected:
    void expectCalls(std::initializer_list<tExpectedCall> rows)
    {
        nLogger::switchOn();
        for (const tExpectedCall& row : rows) {
            // Empties the journal for each row, since the check below demands exactly one
            // operation.
            clearJournal();
            // The operation text labels a failure, because all rows share this line.
            EXPECT_EQ(row.call(), 0) << row.operation;
            EXPECT_THAT(operations(), ElementsAre(row.operation));
            const nLogger::tRecord record = nLogger::lastRecord();
            EXPECT_EQ(record.apiName + "(" + joined(record.parameters) + ") -> " + joined(record.results), row.record);
        }
    }

    // The leading blank lets rows tell trimmed from raw text.
    tHostText channels{" ai0"};

private:
    static std::string joined(const std::vector<std::string>& entries)
    {
        std::string text;
        for (const std::string& entry : entries)
            text += (text.empty() ? "" : ", ") + entry;
        return text;
    }
};

} // namespace nTest
