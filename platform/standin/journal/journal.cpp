#include "standin/journal/journal.h"

#include <map>
#include <mutex>

namespace nStandIn {

std::atomic<bool> journalIsOn = true;
tAllocationGate hostAllocations;
tAllocationGate platformAllocations;

namespace {

std::mutex mutex;
std::vector<tJournalEntry> entries;
std::map<std::string, std::shared_ptr<tScript>> scripts;
std::vector<std::string> faults;
std::vector<const tResettable*> resettables;

} // namespace

std::string tJournalEntry::text() const
{
    // Cuts off the brackets of the list: "[1, 2]" becomes "1, 2".
    const std::string list = listOf(arguments).text;
    return name + "(" + list.substr(1, list.size() - 2) + ")";
}

std::shared_ptr<const tScript> recordEntry(tJournalEntry entry)
{
    std::shared_ptr<const tScript> applying;
    {
        const std::lock_guard lock(mutex);
        // A call entered under an error neither gets the script nor uses up a skip. With a skip of
        // 2, the third eligible call is the first to get it.
        if (const auto found = scripts.find(entry.name); found != scripts.end() && entry.statusOnEntry >= 0) {
            if (found->second->skip > 0)
                --found->second->skip;
            else
                applying = found->second;
        }
        entries.push_back(std::move(entry));
    }
    // Runs after the mutex is released, so it may block or use the journal itself.
    if (applying && applying->during)
        applying->during();
    return applying;
}

void script(const std::string& name, tScript script)
{
    const std::lock_guard lock(mutex);
    scripts[name] = std::make_shared<tScript>(std::move(script));
}

void amendScript(const std::string& name, int32_t code)
{
    const std::lock_guard lock(mutex);
    auto& script = scripts[name];
    // Amends a copy, because a running call may still hold the old script; the skips left are
    // carried over.
    script = std::make_shared<tScript>(script ? *script : tScript{});
    script->code = code;
}

void clearScripts()
{
    const std::lock_guard lock(mutex);
    scripts.clear();
}

std::vector<tJournalEntry> journal()
{
    const std::lock_guard lock(mutex);
    return entries;
}

void clearJournal()
{
    const std::lock_guard lock(mutex);
    entries.clear();
}

void reportFault(std::string fault)
{
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

tResettable::tResettable(void (*routine)(), tStage when) : auditAndReset(routine), stage(when)
{
    resettables.push_back(this);
}

tResettable::~tResettable()
{
    std::erase(resettables, this);
}

std::vector<std::string> resetStandIns()
{
    journalIsOn = true;
    hostAllocations.failNth(0);
    platformAllocations.failNth(0);
    clearScripts();
    // The mutex is not held here, since the routines lock it themselves through reportFault.
    for (const auto stage : {tResettable::kObjects, tResettable::kHeaps})
        for (const tResettable* resettable : resettables)
            if (resettable->stage == stage)
                resettable->auditAndReset();
    clearJournal();

    // Taken last, so that faults from the audits above are included.
    const std::lock_guard lock(mutex);
    return std::exchange(faults, {});
}

} // namespace nStandIn
