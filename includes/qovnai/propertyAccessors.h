// What the accessors behind the host's property nodes have in common.
//
// Each is one row of a table in a header beside this one, and has one of the prototypes below. A row begins with the
// export's name and, unless it is a reset, the type that `value` points to. The other columns are the library's own:
// where the attribute is, the kind of its value, the names in the call log and the lines that its statuses carry.
//
// `subject` is a task, whose lock the call takes, or the caller's configuration session. `activeProperty` names the
// objects that are meant. An accessor that is named after an identifier, in hexadecimal, serves that attribute alone
// and only logs `attributeID`.
//
// A get that fails leaves 0 in a number or a flag, -1 in an enumeration, and nothing in a text or an array. When the
// task does not exist, flags, texts and arrays are left alone. A text that is set loses the white space at its ends. A
// flag is a byte, and any value but 0 sets it.
#pragma once

#include "qovnai/types.h"

#define QOVNAI_GETTER(name, tSubject, tValue)                                                                          \
    QOVNAI_API int32_t name(tSubject* subject, const tTextIn* activeProperty, uint32_t attributeID, tValue* value,     \
                            tErrorOut* errorInfo) noexcept
#define QOVNAI_SETTER(name, tSubject, tValue) QOVNAI_GETTER(name, tSubject, const tValue)
#define QOVNAI_RESETTER(name, tSubject)                                                                                \
    QOVNAI_API int32_t name(tSubject* subject, const tTextIn* activeProperty, uint32_t attributeID,                    \
                            tErrorOut* errorInfo) noexcept
/// For an attribute of the subject itself.
#define QOVNAI_SUBJECT_GETTER(name, tSubject, tValue)                                                                  \
    QOVNAI_API int32_t name(tSubject* subject, uint32_t attributeID, tValue* value, tErrorOut* errorInfo) noexcept

// These turn the rows of a table into declarations.
#define QOVNAI_DECLARE_TASK_GET(name, tValue, ...) QOVNAI_GETTER(name, tTask, tValue);
#define QOVNAI_DECLARE_TASK_SET(name, tValue, ...) QOVNAI_SETTER(name, tTask, tValue);
#define QOVNAI_DECLARE_TASK_RESET(name, ...) QOVNAI_RESETTER(name, tTask);
#define QOVNAI_DECLARE_TASK_OWN_GET(name, tValue, ...) QOVNAI_SUBJECT_GETTER(name, tTask, tValue);
#define QOVNAI_DECLARE_SESSION_GET(name, tValue, ...) QOVNAI_GETTER(name, void, tValue);
#define QOVNAI_DECLARE_SESSION_SET(name, tValue, ...) QOVNAI_SETTER(name, void, tValue);
#define QOVNAI_DECLARE_SESSION_RESET(name, ...) QOVNAI_RESETTER(name, void);
#define QOVNAI_DECLARE_SYSTEM_GET(name, tValue, ...) QOVNAI_SUBJECT_GETTER(name, void, tValue);

#define QOVNAI_DECLARE_ON_TASK(TABLE) TABLE(QOVNAI_DECLARE_TASK_GET, QOVNAI_DECLARE_TASK_SET, QOVNAI_DECLARE_TASK_RESET)
