// An attribute object that is its own owner, strategies and observer. It starts without any of the optional ones and
// accepts every change; a test gives it what it needs:
//
//     attribute.coerceWith([](double& rate, tStatus2&) { rate = std::floor(rate); }).commitWith();
//
// Their calls are services that a script can fail: "refusesChange", "coerce", "_invokeCommittalStrategy",
// "_invokeRetrievalStrategy" and "notifyChange".
#pragma once

#include "qokrxfu/attributes.h"
#include "standin/qokrxfu/record.h"

class nQOTOV200::iCommittalStrategy {
public:
    virtual uint32_t commit(tStatus2& status) = 0;

protected:
    ~iCommittalStrategy() = default;
};

class nQOTOV200::iRetrievalStrategy {
public:
    virtual void retrieve(tStatus2& status) = 0;

protected:
    ~iRetrievalStrategy() = default;
};

namespace nStandIn {

template <class tClass, class T = typename tClass::tValueType>
class tStandInAttribute final : public tClass,
                                iAttributeOwner,
                                iCoercionStrategy<T>,
                                iCommittalStrategy,
                                iRetrievalStrategy,
                                iAttributeObserver {
public:
    using tPlain = typename tClass::tPlain;
    using tAdjustment = std::function<void(T& value, tStatus2& status)>;
    using tCommit = std::function<uint32_t(tStatus2& status)>;
    using tObserver = std::function<void(tPlain& before, tPlain& after, tStatus2& status)>;

    /// It holds its default value.
    explicit tStandInAttribute(tAttributeID attributeID, const T& value = {}) : tClass(attributeID)
    {
        this->owner = this;
        this->state = tAttributeState::reset;
        this->verified = 1;
        this->defaultValue = this->desiredValue = this->coercedValue = value;
    }
    tStandInAttribute(const tStandInAttribute&) = delete;
    tStandInAttribute& operator=(const tStandInAttribute&) = delete;

    tStandInAttribute& refuseChanges(bool refuse = true)
    {
        _refuses = refuse;
        return *this;
    }

    tStandInAttribute& coerceWith(tAdjustment coercion)
    {
        _coercion = std::move(coercion);
        this->coercionStrategy = this;
        return *this;
    }

    tStandInAttribute& commitWith(tCommit commit = [](tStatus2&) { return 1; })
    {
        _commit = std::move(commit);
        this->committalStrategy = this;
        return *this;
    }

    /// The retrieval is given the coerced value.
    tStandInAttribute& retrieveWith(tAdjustment retrieval)
    {
        _retrieval = std::move(retrieval);
        this->retrievalStrategy = this;
        return *this;
    }

    /// For the observable classes.
    tStandInAttribute& observeWith(tObserver notified = [](tPlain&, tPlain&, tStatus2&) {})
    {
        _observer = std::move(notified);
        this->observer = this;
        return *this;
    }

private:
    bool refusesChange(tStatus2& status) override { return recordService(__func__, this->id, status) && _refuses; }

    void coerce(T& value, tAttributeID attributeID, void*, tStatus2& status) override
    {
        if (recordService(__func__, attributeID, std::as_const(value), status))
            _coercion(value, status);
    }

    uint32_t commit(tStatus2& status) override { return _commit(status); }
    void retrieve(tStatus2& status) override { _retrieval(this->coercedValue, status); }

    void notifyChange(iAttribute& before, iAttribute& after, tStatus2& status) override
    {
        auto& old = static_cast<tPlain&>(before);
        auto& now = static_cast<tPlain&>(after);
        if (recordService(__func__, this->id, std::as_const(old.desiredValue), std::as_const(now.desiredValue), status))
            _observer(old, now, status);
    }

    bool _refuses = false;
    tAdjustment _coercion;
    tCommit _commit;
    tAdjustment _retrieval;
    tObserver _observer;
};

} // namespace nStandIn
