// One call of one export: its arguments, and what may be expected of it.
//
// The defaults suit a regular export. What is irregular is said in rules/, one file for each area:
//
//     const tRule rules[] = {
//         {"DAQControl|DAQControl1620", [](tCase& c) { c.set(1, kStart); }},
//         {"DAQRead*", [](tCase& c) { c.task().addChannel({"ai0"}); }},
//     };
#pragma once

#include <cstring>
#include <set>

#include "support/tHostTest.h"

namespace nSweep {

using namespace nTest;

/// A value for one parameter. Every parameter type fits a register, so the value is kept as its bytes.
class tArgument {
public:
    enum class tRole { input, output, errorOutput, task, refnum, other };

    virtual ~tArgument() = default;

    /// In how many ways it can be missing: a null pointer, a null handle, a null block.
    virtual int nullForms() const { return 0; }
    virtual void makeNull(int /*form*/) { bytes = 0; }
    /// What a text or array holds now; reading it must be safe.
    virtual std::string contents() const { return {}; }

    template <class T>
    void set(T value)
    {
        static_assert(sizeof(T) <= sizeof bytes); // NOLINT(bugprone-sizeof-expression)
        bytes = 0;
        std::memcpy(&bytes, &value, sizeof(T)); // NOLINT(bugprone-sizeof-expression)
    }

    template <class T>
    T get() const
    {
        if constexpr (std::is_reference_v<T>) {
            return *get<std::remove_reference_t<T>*>();
        } else {
            T value;
            std::memcpy(&value, &bytes, sizeof(T)); // NOLINT(bugprone-sizeof-expression)
            return value;
        }
    }

    tRole role = tRole::other;
    /// The values, distinct from those of the other arguments, that the framework must receive.
    std::vector<std::string> marks;
    uint64_t bytes = 0;
};

class tCase {
public:
    /// Parameters are counted from 0.
    tArgument& operator[](size_t position) { return *arguments.at(position); }

    /// Gives a scalar parameter, or an opaque pointer, this value of its own type. It need not reach the framework.
    template <class T>
    void set(size_t position, T value)
    {
        (*this)[position].set(value);
        notForwarded(position);
    }
    /// Gives a text parameter, in any of its forms, this text. It need not reach the framework.
    void setText(size_t position, std::string_view text);

    /// The values of these parameters do not reach the framework as they are.
    template <class... tPositions>
    void notForwarded(tPositions... positions)
    {
        ((*this)[positions].marks.clear(), ...);
    }

    /// The task that every task parameter receives.
    tStandInTask& task();

    /// Runs after the call, before the audit: releases what the call, or a rule, has opened.
    void afterwards(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

    /// False for an export that does its work without the framework.
    bool reachesFramework = true;
    /// The work is done by services of the framework; they count as its operations.
    bool usesServices = false;
    /// False when the framework takes the values in another order than the export.
    bool keepsOrder = true;
    /// False when the result is no status, or does not tell of failures.
    bool returnsStatus = true;
    /// What a good call returns, if it returns a status.
    int32_t goodStatus = 0;
    /// The operations whose errors and warnings do not come back as they are.
    std::set<std::string> dropsStatusOf;
    /// The call may leave memory in one of the library's process-wide caches.
    bool keepsMemory = false;

    std::vector<std::unique_ptr<tArgument>> arguments;
    std::vector<std::function<void()>> cleanUps;

private:
    tStandInTask* _task = nullptr;
};

/// Adjusts the cases of the exports whose names match: alternatives are separated by '|', and '*' stands for any text.
/// The rules of one file apply in their order. A rule that matches no export fails the sweep.
struct tRule {
    tRule(const char* names, void (*adjust)(tCase&));
    bool matches(std::string_view name) const;

    static std::vector<const tRule*>& all();

    const char* names;
    void (*adjust)(tCase&);
};

} // namespace nSweep
