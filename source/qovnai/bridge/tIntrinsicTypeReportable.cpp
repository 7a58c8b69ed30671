/*
 * Implements a reportable list of values of one type, which can be translated into text, compared
 * and cloned. Vectors and strings note a failed allocation in themselves, so checkValues and
 * append look for that after each copy and turn it into an error in the status. Translation takes
 * its wording from the translator and stops adding text at the first error.
 */
#include "qorusk/tIntrinsicTypeReportable.h"

#include <algorithm>

#include "qorusk/makeInstance.h"

namespace nQOVNAI100 {

namespace {

constexpr tOrigin kValueStorage{"tIntrinsicTypeReportable", 71};
constexpr tOrigin kTextStorage{"tIntrinsicTypeReportable", 150};

// The argument that supplies the addition is evaluated before this body runs, so when the
// translator fails, its text is not appended.
void append(tWideString& text, const tWideString& addition, tStatus2& status)
{
    if (status.isNotFatal() && (addition.allocationFailed() || !text.append(addition)))
        setStatus(status, kErrorOutOfMemory, kTextStorage);
}

template <class T>
tWideString translateValue(iReportableTranslator& translator, const T& value, tStatus2& status)
{
    return translator.translate(value, status);
}

// Being no template, this overload is preferred for int64_t, while the other value types go to the
// template above.
tWideString translateValue(iReportableTranslator& translator, int64_t value, tStatus2& status)
{
    if (auto* wide = objectCast<nQORUSK100::iReportableTranslatorForI64>(&translator))
        return wide->translateI64(value, status);
    return translator.translate(static_cast<int32_t>(value), status);
}

} // namespace

template <tIntrinsicType T>
tIntrinsicTypeReportable<T>::tIntrinsicTypeReportable(const T& value, tStatus2& status)
{
    if (status.isFatal())
        return;
    _values.push_back(value);
    checkValues(status);
}

template <tIntrinsicType T>
tIntrinsicTypeReportable<T>::tIntrinsicTypeReportable(const tVector<T>& values, tStatus2& status)
{
    if (status.isFatal())
        return;
    _values = values;
    checkValues(status);
}

template <tIntrinsicType T>
void tIntrinsicTypeReportable<T>::checkValues(tStatus2& status)
{
    // The object is left empty, not partly filled.
    if (_values.allocationFailed()) {
        _values.clear();
        setStatus(status, kErrorOutOfMemory, kValueStorage);
    }
}

template <tIntrinsicType T>
void* tIntrinsicTypeReportable<T>::dynamicCast(nQOKEL100::tClassID id)
{
    return id == ___classID ? this : nullptr;
}

template <tIntrinsicType T>
const tClass* tIntrinsicTypeReportable<T>::getClass(tStatus2& status) const
{
    // An object without a _class of its own reports the class of this implementation, but null
    // while the status holds an error.
    if (!_class && status.isNotFatal())
        return &nQOKEL100::tClassImplementation<tIntrinsicTypeReportable>::get();
    return _class;
}

template <tIntrinsicType T>
void tIntrinsicTypeReportable<T>::translate(iReportableTranslator& translator, tWideString& text,
                                            tStatus2& status) const
{
    if (status.isFatal())
        return;
    append(text, translator.getOpeningText(*this, status), status);
    // The translator processes the text before any value or separator is in it.
    translator.processText(text, status);

    // The values 1, 2, 3 give 1, separator, 2, separator, 3, with no separator at either end.
    for (size_t i = 0; i < _values.size() && status.isNotFatal(); ++i) {
        if (i > 0)
            append(text, translator.getSeparator(status), status);
        append(text, translateValue(translator, _values[i], status), status);
    }
    // The wording for an empty list is an optional interface; a translator without it adds nothing
    // here.
    if (_values.empty())
        if (auto* forEmpty = objectCast<nQORUSK100::iReportableTranslatorForEmptyContainer>(&translator))
            append(text, forEmpty->getEmptyContainerText(status), status);
}

template <tIntrinsicType T>
bool tIntrinsicTypeReportable<T>::isEqual(const iVariantReportable& other, tStatus2& status) const
{
    if (other.getClass(status) != getClass(status))
        return false;
    // The test above compares class objects, while this cast goes by class ID, so they can
    // disagree. That counts as an error, not as mere inequality.
    const auto* same = objectCast<tIntrinsicTypeReportable>(&other);
    if (!same) {
        status.setCode(kErrorWrongClass);
        return false;
    }
    // Order and number count: 1, 2 differs from 2, 1. A list of doubles that contains a NaN is not
    // even equal to itself.
    if constexpr (std::is_same_v<T, tWideString>)
        return std::ranges::equal(_values, same->_values, {}, &tWideString::view, &tWideString::view);
    else
        return std::ranges::equal(_values, same->_values);
}

template <tIntrinsicType T>
iVariantReportable* tIntrinsicTypeReportable<T>::clone(tStatus2& status) const
{
    auto copy = makeInstance<tIntrinsicTypeReportable>(getClass(status), status);
    if (!copy)
        return nullptr;
    *copy = *this;
    // Assigning the values may have run out of memory without any other sign than the mark in the
    // vector.
    copy->checkValues(status);
    // On success the caller becomes the owner. Otherwise the copy is destroyed here by its holder.
    return status.isNotFatal() ? copy.release() : nullptr;
}

// The member definitions are visible only in this source, so a further value type needs its own
// line here to link.
template class tIntrinsicTypeReportable<int32_t>;
template class tIntrinsicTypeReportable<uint32_t>;
template class tIntrinsicTypeReportable<int64_t>;
template class tIntrinsicTypeReportable<uint64_t>;
template class tIntrinsicTypeReportable<double>;
template class tIntrinsicTypeReportable<tWideString>;

} // namespace nQOVNAI100
