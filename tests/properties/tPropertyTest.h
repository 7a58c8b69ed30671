// Calls accessors with values in the journal's form, so that one table can hold values of every kind.
#pragma once

#include "standin/qokrxfu/attributes.h"
#include "standin/qokrxfu/properties.h"
#include "support/tHostTest.h"

namespace nTest {

using testing::EndsWith;

inline constexpr uint32_t kID = 0x1344;
inline constexpr char kLocation[] = "::||::URL=there";

/// A host variable of the type that an accessor's `value` points to.
template <class T>
struct tVariable {
    explicit tVariable(const tValue& initial) : value(initial.as<T>()) {}
    T* pointer() { return &value; }
    tValue read() const { return value; }

    T value;
};

template <class T>
struct tVariable<const T> : tVariable<T> {
    using tVariable<T>::tVariable;
};

template <class tOwner>
struct tHandleVariable {
    tOwner& pointer() { return owner; }
    tOwner owner;
};

struct tTextVariable : tHandleVariable<tHostText> {
    explicit tTextVariable(const tValue& initial) : tHandleVariable{tHostText(initial.text)} {}
    tValue read() const { return owner.text(); }
};

template <class T>
struct tArrayVariable : tHandleVariable<tHostArray<T>> {
    explicit tArrayVariable(const tValue& initial) : tHandleVariable<tHostArray<T>>{tHostArray<T>(numbersIn(initial))}
    {
    }
    tValue read() const
    {
        const std::vector<T> numbers = this->owner.values();
        return listOf({numbers.begin(), numbers.end()});
    }
    static std::vector<T> numbersIn(const tValue& list)
    {
        std::vector<T> numbers;
        for (const tValue& item : list.items)
            numbers.push_back(item.as<T>());
        return numbers;
    }
};

/// Starts with two elements.
struct tTextArrayVariable : tHandleVariable<tHostTextArray> {
    explicit tTextArrayVariable(const tValue& initial)
        : tHandleVariable{{initial.items.at(0).text, initial.items.at(1).text}}
    {
    }
    tValue read() const
    {
        const std::vector<std::string> texts = owner.texts();
        return listOf({texts.begin(), texts.end()});
    }
};

struct tPathVariable {
    explicit tPathVariable(const tValue& initial) : path(nHost::newPath(initial.text)) {}
    ~tPathVariable() { nHost::disposePath(path); }
    tHostPath* pointer() { return &path; }
    tValue read() const { return nHost::pathText(path); }

    tHostPath path;
};

// clang-format off
template <> struct tVariable<tTextOut> : tTextVariable { using tTextVariable::tTextVariable; };
template <> struct tVariable<tTextIn> : tTextVariable { using tTextVariable::tTextVariable; };
template <> struct tVariable<tTextArrayOut> : tTextArrayVariable { using tTextArrayVariable::tTextArrayVariable; };
template <> struct tVariable<tTextArrayIn> : tTextArrayVariable { using tTextArrayVariable::tTextArrayVariable; };
template <> struct tVariable<tHostPath> : tPathVariable { using tPathVariable::tPathVariable; };
template <class T> struct tVariable<tArrayOut<T>> : tArrayVariable<T> { using tArrayVariable<T>::tArrayVariable; };
template <class T> struct tVariable<tArrayIn<T>> : tArrayVariable<T> { using tArrayVariable<T>::tArrayVariable; };
// clang-format on

/// The task has the channels "ai0" and "ai1", on the devices "Dev0" and "Dev1", and the session a location.
class tPropertyTest : public tTaskTest {
protected:
    template <class tSubject, class T>
    using tAccessor = int32_t (*)(tSubject*, const tTextIn*, uint32_t, T*, tErrorOut*) noexcept;
    template <class tSubject>
    using tReset = int32_t (*)(tSubject*, const tTextIn*, uint32_t, tErrorOut*) noexcept;

    tPropertyTest()
    {
        task->addChannel({"ai0", "Dev0/ai0"});
        task->addChannel({"ai1", "Dev1/ai0"});
        script("getURLForSession", {.results = {kLocation}});
    }

    /// "status value": what the accessor returns, and what it leaves in a variable that held `value` before. Without
    /// a value that is 77, as a number, as a text or twice in an array.
    template <class tSubject, class T>
    std::string call(tAccessor<tSubject, T> accessor, const tValue& value = junk())
    {
        tVariable<T> variable(value);
        const int32_t status = accessor(subject, tHostText(active), kID, variable.pointer(), errorInfo);
        return std::to_string(status) + (std::is_const_v<T> ? "" : " " + variable.read().text);
    }

    template <class tSubject>
    std::string call(tReset<tSubject> reset)
    {
        return std::to_string(reset(subject, tHostText(active), kID, errorInfo));
    }

    /// "API name[parameters] [results]"
    static std::string lastLog()
    {
        const nLogger::tRecord record = nLogger::lastRecord();
        const auto joined = [](const std::vector<std::string>& entries) {
            return listOf({entries.begin(), entries.end()}).text;
        };
        return record.apiName + joined(record.parameters) + " " + joined(record.results);
    }

    /// 1, 2, ... `count`
    static tValue countTo(int count)
    {
        std::vector<tValue> numbers;
        for (int number = 1; number <= count; ++number)
            numbers.emplace_back(number);
        return listOf(numbers);
    }

    /// It serves as the session too.
    tTask* subject = task;
    std::string active;

private:
    static tValue junk()
    {
        tValue value = 77;
        value.items = {77, 77};
        return value;
    }
};

} // namespace nTest
