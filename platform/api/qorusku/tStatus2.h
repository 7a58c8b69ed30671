// The framework's status: 0 is success, a negative code an error, a positive code a warning.
#pragma once

#include <cstdint>

#include "qokelu/tObject.h"

namespace nQOKEL100 {
struct tObjectReader;
}

namespace nQORUSK100 {

class iVariantReportable;

/// The merge rule: success gives way to any code, a warning only to an error, an error to nothing.
constexpr bool supersedes(int32_t incoming, int32_t current)
{
    return incoming != 0 && (current == 0 || (current > 0 && incoming < 0));
}

/// Where a status was made, and the facts that the error reporter turns into text.
class KYREX_API tStatus2Description : public nQOKEL100::tObject {
public:
    static constexpr auto ___classID = nQOKEL100::makeClassID("nQORUSK100::tStatus2Description");

    tStatus2Description();
    tStatus2Description(const tStatus2Description& other);
    tStatus2Description& operator=(const tStatus2Description&) = delete;
    ~tStatus2Description() override;

    void* dynamicCast(nQOKEL100::tClassID id) override;

    /// Ends the life of a description that a status owns.
    virtual void release();
    virtual const char* getComponent() const;
    virtual const char* getFile() const;
    virtual uint32_t getLine() const;

    /// Keeps a clone of the value.
    void addReportItem(int32_t key, const iVariantReportable& value, tStatus2& status);
    void addHeader(int32_t key, tStatus2& status);
    /// Looks for an item with that key, from position `start` on, and gives its position.
    bool findMatchingUsageType(int32_t key, uint32_t& position, tStatus2& status, uint32_t start = 0) const;

    /// The framework's own.
    struct tBody;
    tBody& getBody() const { return *_body; }

private:
    tBody* _body;
};

/// Every framework operation takes one last, reports by the merge rule and does nothing when it holds an error.
class tStatus2 {
public:
    tStatus2() = default;
    tStatus2(const tStatus2& other) { _assign(other); }
    tStatus2& operator=(const tStatus2&) = delete;
    ~tStatus2()
    {
        if (_description)
            _description->release();
    }

    int32_t getCode() const { return _code; }
    bool isFatal() const { return _code < 0; }
    bool isNotFatal() const { return _code >= 0; }

    /// Null for success and for a bare code.
    tStatus2Description* getDescription() const { return _description; }

    /// For the platform's plain functions, which report through a pointer to a code.
    int32_t* getCodePointer() { return &_code; }

    /// Merges a bare code.
    void setCode(int32_t code)
    {
        if (supersedes(code, _code)) {
            clear();
            _code = code;
        }
    }

    void merge(const tStatus2& other)
    {
        if (supersedes(other._code, _code))
            _assign(other);
    }

    /// Back to success.
    void clear()
    {
        if (_description)
            _description->release();
        _description = nullptr;
        _code = 0;
    }

    // These three do not ask the merge rule. A description is copied, with its class.
    KYREX_API void _allocateImplementationObject(int32_t code, const char* component, const char* file, uint32_t line,
                                                 const tStatus2Description* description = nullptr);
    KYREX_API void _assign(const tStatus2& other);
    /// Replaces the header and the report items; component, file and line stay.
    KYREX_API void setDescription(const tStatus2Description& description);

    /// Becomes the status that was serialized; `status` tells how the reading went.
    KYREX_API void readExternal(nQOKEL100::tObjectReader& reader, tStatus2& status);

private:
    tStatus2Description* _description = nullptr;
    int32_t _code = 0;
};

} // namespace nQORUSK100
