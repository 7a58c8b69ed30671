// Host strings and arrays for tests. Each owns its handle and converts to whichever parameter type an export asks for.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "qovnai/types.h"
#include "standin/vnrt/host.h"

namespace nTest {

/// Asks for a null handle, which an export creates when it is given a pointer to it.
struct tNullHandle {};
inline constexpr tNullHandle kNullHandle;

template <class tBlock, class tIn, class tOut>
class tOwnedHandle {
public:
    tOwnedHandle(const tOwnedHandle&) = delete;
    tOwnedHandle& operator=(const tOwnedHandle&) = delete;
    ~tOwnedHandle()
    {
        if (handle())
            nStandIn::nHost::disposeHandle(handle());
    }

    tBlock** handle() const { return reinterpret_cast<tBlock**>(_out.handle); }
    tBlock** release() { return reinterpret_cast<tBlock**>(std::exchange(_out.handle, nullptr)); }

    operator tIn() const { return {reinterpret_cast<decltype(tIn::handle)>(_out.handle)}; }
    operator tOut() const { return _out; }
    operator const tIn*() { return &(_in = *this); }
    operator tOut*() { return &_out; }

protected:
    tOwnedHandle() = default;
    explicit tOwnedHandle(size_t contentSize)
        : _out{reinterpret_cast<decltype(tOut::handle)>(nStandIn::nHost::newHandle(sizeof(tBlock) + contentSize))}
    {
    }

    tOut _out{};

private:
    tIn _in{};
};

class tHostText : public tOwnedHandle<LStr, tTextIn, tTextOut> {
public:
    tHostText(tNullHandle) {}
    tHostText(std::string_view text = {}) : tOwnedHandle(text.size())
    {
        (*handle())->length = static_cast<int32_t>(text.size());
        text.copy((*handle())->text(), text.size());
    }

    operator tErrorOut() const { return {handle()}; }
    operator tErrorOut*() { return reinterpret_cast<tErrorOut*>(&_out); }

    std::string text() const { return std::string(_out.current().view()); }
};

template <class T>
class tHostArray : public tOwnedHandle<array1D<T>, tArrayIn<T>, tArrayOut<T>> {
public:
    tHostArray(tNullHandle) {}
    tHostArray(std::initializer_list<T> values = {}) : tHostArray(std::vector<T>(values)) {}
    explicit tHostArray(const std::vector<T>& values) : tHostArray::tOwnedHandle(values.size() * sizeof(T))
    {
        (*this->handle())->size = static_cast<int32_t>(values.size());
        std::ranges::copy(values, (*this->handle())->elements());
    }

    std::vector<T> values() const { return {this->_out.current().view().begin(), this->_out.current().view().end()}; }
};

template <class T>
class tHostArray2D : public tOwnedHandle<array2D<T>, tArray2DIn<T>, tArray2DOut<T>> {
public:
    using tRows = std::vector<std::vector<T>>;

    tHostArray2D(tNullHandle) {}
    explicit tHostArray2D(const tRows& rows = {})
        : tHostArray2D::tOwnedHandle(rows.empty() ? 0 : rows.size() * rows[0].size() * sizeof(T))
    {
        array2D<T>& block = **this->handle();
        block = {static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.empty() ? 0 : rows[0].size())};
        T* next = block.elements();
        for (const auto& row : rows)
            next = std::ranges::copy(row, next).out;
    }

    tRows rows() const
    {
        const tArray2DIn<T> array = *this;
        tRows rows;
        for (size_t i = 0; i < array.rows(); ++i) {
            const auto row = array.view().subspan(i * array.columns(), array.columns());
            rows.emplace_back(row.begin(), row.end());
        }
        return rows;
    }
};

class tHostTextArray : public tOwnedHandle<array1D<tTextOut>, tTextArrayIn, tTextArrayOut> {
public:
    tHostTextArray(tNullHandle) {}
    tHostTextArray(std::initializer_list<std::string> texts = {}) : tOwnedHandle(texts.size() * sizeof(tTextOut))
    {
        (*handle())->size = static_cast<int32_t>(texts.size());
        std::ranges::transform(texts, (*handle())->elements(),
                               [](const std::string& text) { return tTextOut{tHostText(text).release()}; });
    }
    ~tHostTextArray()
    {
        for (const tTextOut element : _out.current().view())
            if (element.handle)
                nStandIn::nHost::disposeHandle(element.handle);
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> texts;
        for (const tTextOut element : _out.current().view())
            texts.emplace_back(element.current().view());
        return texts;
    }
};

} // namespace nTest
