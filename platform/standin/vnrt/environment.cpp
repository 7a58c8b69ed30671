#include <array>
#include <map>
#include <mutex>

#include "standin/vnrt/state.h"

namespace nStandIn::nHost {

namespace {

using tVersionText = std::array<char, 64>;

tVersionText makeVersionText(std::string_view text)
{
    tVersionText version{};
    text.copy(version.data(), version.size() - 1);
    return version;
}

struct tEnvironment {
    std::string language = kDefaultLanguage;
    tVersionText version = makeVersionText(kDefaultVersion);
    std::string applicationPath = kDefaultApplicationPath;
    std::map<std::string, std::string, std::less<>> settings;
};

std::mutex mutex;
tEnvironment environment;

const tResettable resettable([] {
    const std::lock_guard lock(mutex);
    environment = {};
});

} // namespace

void setLanguage(std::string_view name)
{
    const std::lock_guard lock(mutex);
    environment.language = name;
}

std::string language()
{
    const std::lock_guard lock(mutex);
    return environment.language;
}

void setVersion(std::string_view text)
{
    const std::lock_guard lock(mutex);
    environment.version = makeVersionText(text);
}

const char* versionText()
{
    return environment.version.data();
}

void setApplicationPath(std::string_view text)
{
    const std::lock_guard lock(mutex);
    environment.applicationPath = text;
}

std::string applicationPath()
{
    const std::lock_guard lock(mutex);
    return environment.applicationPath;
}

void setSetting(std::string_view key, std::string_view value)
{
    const std::lock_guard lock(mutex);
    environment.settings[std::string(key)] = value;
}

std::optional<std::string> setting(std::string_view key)
{
    const std::lock_guard lock(mutex);
    const auto found = environment.settings.find(key);
    return found == environment.settings.end() ? std::nullopt : std::optional(found->second);
}

} // namespace nStandIn::nHost
