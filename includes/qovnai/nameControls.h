// The I/O name controls of the host's editor: their lists of names and their right-click menus. None of these calls is
// logged. A control's class is "KyrexTask", "KyrexChannel", "KyrexScale", "KyrexDevice", "KyrexPhysChan", "KyrexSwitch"
// or "kyTerminal"; its settings are attributes of its variant.
#pragma once

#include "qorusku/tStatus2.h"
#include "qovnai/types.h"

/// Always passed by pointer.
using tVariantArrayOut = tArrayOut<VnVariant*>;

/// Whether the library serves the controls of the context's target. Gives no status: 0 for the local machine, 5 for
/// another or after a failure, 4 when the version is not 1.
QOVNAI_API uint32_t GetInfo(uintptr_t context, uintptr_t unused, uintptr_t third, uintptr_t fourth,
                            int32_t version) noexcept;

/// Lists the control's names as variants with the attributes "n", "id", "g" and "f". Gives no status: 0 when `items`
/// has received a new handle, 1 when nothing has changed and `refresh` is 0, 7 after a failure. A handle that `items`
/// held before stays the caller's, and `names` is never written.
QOVNAI_API int32_t GetIOControlNames(uint32_t app, tPStr className, tTextArrayOut* names, tVariantArrayOut* items,
                                     const VnVariant* control, int32_t refresh, uintptr_t reserved) noexcept;

/// The same list for explicit filters, as parallel arrays. The texts are trimmed.
QOVNAI_API int32_t GetKyrexIOControlNames(tTextIn location, tTextIn className, uint32_t projectFilter,
                                          uint32_t bitField, tTextIn device, tTextArrayOut* names,
                                          tArrayOut<uint32_t>* ids, tArrayOut<uint32_t>* fs, tArrayOut<uint32_t>* gs,
                                          tErrorOut errorInfo) noexcept;

/// The identifier of a control's class, as text. `name` is read, and receives the framework's form of it.
QOVNAI_API int32_t GetKyrexIOControlGUID(tTextOut name, tTextIn second, tTextIn third, tTextOut identifier,
                                         tErrorOut errorInfo) noexcept;

/// The host requires it to exist. It ignores any arguments and gives 0.
QOVNAI_API int32_t GetIOControlAttributes() noexcept;
/// The same: it gives 0, not an identifier.
QOVNAI_API int32_t DAQGetTaskID() noexcept;

/// The machine on which the task-configuration assistant is to work for the store at that location.
QOVNAI_API int32_t DAQGetTargetHostnameForAssistant(tTextIn location, tTextOut hostName, tErrorOut errorInfo) noexcept;

/// The driver's entries in a control's menu, as variants with the attributes "id", "f", "l", "u" and, for an entry with
/// a text, "n". Of the flags, 1 leaves out all entries, 4 those that generate code, and 8 the others. After an error
/// the array holds the entries that were made until then.
QOVNAI_API int32_t GetIOControlRtClickMenuItems(uint32_t app, uint32_t unused, tPStr className,
                                                const VnVariant* control, tTextIn currentText, int32_t flags,
                                                tVariantArrayOut* entries) noexcept;

/// Carries out the entry whose "id" is `command`, while the user's edits are blocked. Gives no status: 0 for the host's
/// own commands 2 and 4, and otherwise 1, whether the command was done, is unknown or has failed.
QOVNAI_API uint32_t HandleIOControlMenuItem(uint32_t app, uint32_t caller, tPStr className, const VnVariant* control,
                                            tTextIn currentText, int32_t command, int32_t unused) noexcept;

// For other modules: the same with wide texts, and with a status that tells what went wrong.
namespace nQOVNAI100 {

/// `GetIOControlNames` for the store at that location.
QOVNAI_LINKAGE int32_t GetIOCtrlNames(uint32_t app, const tWChar* className, const tWChar* location,
                                      tTextArrayOut* names, tVariantArrayOut* items, const VnVariant* control,
                                      int32_t refresh, uintptr_t reserved, nQORUSK100::tStatus2& status) noexcept;

/// `GetIOControlRtClickMenuItems`. Writes nothing when the status holds an error already.
QOVNAI_LINKAGE void GetRtClickMenuItems(uint32_t app, uint32_t unused, const tWChar* className,
                                        const VnVariant* control, const tWChar* currentText, int32_t flags,
                                        tVariantArrayOut* entries, nQORUSK100::tStatus2& status) noexcept;

/// `HandleIOControlMenuItem`. The class and the text play no part.
QOVNAI_LINKAGE uint32_t HandleIOCtrlMenuItem(uint32_t app, uint32_t caller, const tWChar* className,
                                             const VnVariant* control, const tWChar* currentText, int32_t command,
                                             int32_t unused, nQORUSK100::tStatus2& status) noexcept;

} // namespace nQOVNAI100
