// The six string packs, which are the only classes known by name. A text reads as "German 5:81": language, category
// and number.
#include "standin/qokrxfu/stringPacks.h"

#include "qostib/iStringResource.h"
#include "standin/qokrxfu/record.h"

namespace nStandIn {

namespace {

using nQOKEL100::tClass;
using nQOKEL100::tObject;

constexpr int32_t kNoSuchClass = -89001;

std::atomic<int> livePacks = 0;

const tResettable audit([] {
    if (const int leaked = livePacks.exchange(0))
        reportFault(std::to_string(leaked) + " string packs were not deleted through their class");
});

class tStringPack final : public nQOSTIB100::iStringResource {
public:
    explicit tStringPack(std::string_view language) : _language(language) {}

    void* dynamicCast(nQOKEL100::tClassID id) override
    {
        // A scripted code makes the pack deny what it is.
        if (id != ___classID || recordCall(tCallKind::service, "castToStringResource") != 0)
            return nullptr;
        return static_cast<iStringResource*>(this);
    }

    void getString(uint32_t category, uint32_t id, tStatus2& status, tWideString& text) const override
    {
        if (recordService(__func__, category, id, status) &&
            !text.assign(fromUTF8(_language + " " + std::to_string(category) + ":" + std::to_string(id))))
            setFrameworkStatus(status, kStandInOutOfMemory, __func__);
    }

private:
    std::string _language;
};

class tStringPackClass final : public tClass {
public:
    constexpr tStringPackClass(const char* name) : language(name) {}

    tObject* newInstance(tStatus2& status) const override
    {
        if (!recordService(__func__, status))
            return nullptr;
        auto* pack = new tStringPack(language);
        adopt(*pack);
        ++livePacks;
        return pack;
    }

    void deleteInstance(tObject* instance, tStatus2& status) const override
    {
        recordService(__func__, status);
        --livePacks;
        delete instance;
    }

    std::string_view language;
};

constexpr tStringPackClass kPackClasses[] = {"English", "French", "German", "Japanese", "Korean", "Chinese_s"};

const tStringPackClass* findPackClass(std::string_view className)
{
    for (const tStringPackClass& packClass : kPackClasses)
        if (className == "nQOHIRN100::tVN" + std::string(packClass.language) + "StringPack")
            return &packClass;
    return nullptr;
}

} // namespace

std::string_view languageOfStringPack(std::string_view className)
{
    const tStringPackClass* packClass = findPackClass(className);
    return packClass ? packClass->language : "";
}

} // namespace nStandIn

const nQOKEL100::tClass* nQOKEL100::tClass::forName(const char* name, nQORUSK100::tStatus2& status)
{
    if (!nStandIn::recordService(__func__, name, status))
        return nullptr;
    const tClass* found = nStandIn::findPackClass(name);
    if (!found)
        nStandIn::setFrameworkStatus(status, nStandIn::kNoSuchClass, __func__);
    return found;
}
