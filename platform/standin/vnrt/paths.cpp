#include <map>
#include <mutex>

#include "standin/vnrt/state.h"

struct tHostPathBlock {
    /// Nothing for "not a path".
    std::optional<std::string> text;
};

namespace nStandIn::nHost {

namespace {

std::mutex mutex;
std::map<tHostPath, std::unique_ptr<tHostPathBlock>> paths;

const tResettable resettable(
    [] {
        const std::lock_guard lock(mutex);
        for (const auto& [path, block] : paths)
            reportFault("leak of the host path \"" + block->text.value_or("") + "\"");
        paths.clear();
    },
    tResettable::kHeaps);

bool checkLive(tHostPath path)
{
    const std::lock_guard lock(mutex);
    if (!paths.contains(path))
        reportFault("use of a host path that is not live");
    return paths.contains(path);
}

} // namespace

tHostPath newPath(std::string_view text)
{
    auto block = std::make_unique<tHostPathBlock>(tHostPathBlock{std::string(text)});
    const tHostPath path = block.get();
    const std::lock_guard lock(mutex);
    paths.emplace(path, std::move(block));
    return path;
}

void disposePath(tHostPath path)
{
    const std::lock_guard lock(mutex);
    if (paths.erase(path) == 0)
        reportFault("disposal of a host path that is not live");
}

std::string pathText(tHostPath path)
{
    return checkLive(path) ? path->text.value_or("") : "";
}

tHostError storePath(tHostPath& path, std::optional<std::string_view> text)
{
    if (path && !checkLive(path))
        return kHostBadArgument;
    if (!hostAllocations.admit())
        return kHostMemoryFull;
    if (!path)
        path = newPath("");
    path->text = text;
    return kHostNoError;
}

tHostError copyPathText(tHostPath path, LStrHandle& text)
{
    return path && checkLive(path) && path->text ? storeText(text, *path->text) : kHostBadArgument;
}

} // namespace nStandIn::nHost
