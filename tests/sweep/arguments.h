// The argument that the sweep makes for each parameter type. A type that has none does not compile: an area
// specialises `tArgumentFor` for its own types in a header under rules/.
#pragma once

#include "sweep/tCase.h"

namespace nSweep {

/// Constructed from the case and the parameter's position.
template <class T>
struct tArgumentFor;

/// A value that no other position, and no other element of this one, has.
template <class T>
T distinctValue(size_t position, size_t element = 0)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(position * 10 + element) + T{0.25};
    else
        return static_cast<T>(20 + position * 4 + element);
}

inline std::string distinctText(size_t position, char element = 'a')
{
    return std::string("longEnoughToAllocate") + element + std::to_string(position) + "x";
}

// ---- Numbers.

template <tScalar T>
struct tArgumentFor<T> : tArgument {
    tArgumentFor(tCase&, size_t position)
    {
        role = tRole::input;
        set(distinctValue<T>(position));
        // A byte is a flag.
        if (sizeof(T) > 1)
            marks = {tValue(distinctValue<T>(position)).text};
    }
};

/// Any plain value behind a pointer: an input when it is constant, else an output.
template <class T>
    requires std::is_trivially_copyable_v<T> &&
        (!requires(T value) { value.handle; }) struct tArgumentFor<T*> : tArgument {
        tArgumentFor(tCase&, size_t position)
        {
            role = std::is_const_v<T> ? tRole::input : tRole::output;
            if constexpr (std::is_const_v<T> && tScalar<T>) {
                *value = distinctValue<T>(position);
                // In front stands the application context, which goes to the host.
                if (sizeof(T) > 1 && position > 0)
                    marks = {tValue(*value).text};
            }
            set(value.get());
        }
        int nullForms() const override { return 1; }

        /// A block of its own, so that a write of the wrong width is caught.
        std::unique_ptr<std::remove_const_t<T>> value = std::make_unique<std::remove_const_t<T>>();
    };

    // ---- Tasks and other things that are not looked into.

    template <>
    struct tArgumentFor<tTask*> : tArgument {
        tArgumentFor(tCase& c, size_t)
        {
            role = tRole::task;
            set<tTask*>(&c.task());
        }
        int nullForms() const override { return 1; }
    };

    /// Named, and without a task.
    template <>
    struct tArgumentFor<tRefnum> : tArgument {
        tArgumentFor(tCase& c, size_t)
        {
            role = tRole::refnum;
            set(nHost::newRefnum("sweptRefnum"));
            // When it fails, the export reports the missing task.
            c.dropsStatusOf.insert("MAPIAutoCreateTask");
        }
        int nullForms() const override { return 1; }
    };

    template <class T>
        requires std::is_void_v<T>
    struct tArgumentFor<T*> : tArgument {
        tArgumentFor(tCase&, size_t) { set(&target); }
        int nullForms() const override { return 1; }

        static inline char target;
    };

    template <>
    struct tArgumentFor<const char*> : tArgument {
        tArgumentFor(tCase&, size_t) { set("plain text"); }
        int nullForms() const override { return 1; }
    };

    template <>
    struct tArgumentFor<tStatus2&> : tArgument {
        tArgumentFor(tCase&, size_t) { set(&status); }

        tStatus2 status;
    };

    template <>
    struct tArgumentFor<tStatus2*> : tArgumentFor<tStatus2&> {
        using tArgumentFor<tStatus2&>::tArgumentFor;
        int nullForms() const override { return 1; }
    };

    // ---- Handles, by value and by pointer.

    class tHandleArgument : public tArgument {
    public:
        struct tShape {
            size_t headerSize;
            size_t elementSize;
            int dimensions = 1;
            bool holdsStrings = false;
        };

        tHandleArgument(tRole role, bool byPointer, tShape shape);
        ~tHandleArgument() override;

        int nullForms() const override;
        void makeNull(int form) override;
        std::string contents() const override;

        /// Disposes of the handle, as the host would, and takes over another.
        void replace(void* handle);

    private:
        void* _handle = nullptr;
        void* _noBlock = nullptr;
        bool _byPointer;
        tShape _shape;
    };

    template <class T>
    constexpr bool kIsInput = !requires(T handle)
    {
        handle.current();
    }
    &&!std::is_same_v<T, tErrorOut>;

    template <class tHandle, class tBlock = std::remove_reference_t<decltype(**tHandle::handle)>>
    struct tHandleArgumentFor;

    template <class tHandle>
    struct tHandleArgumentFor<tHandle, LStr> : tHandleArgument {
        static constexpr bool kIsError = std::is_same_v<tHandle, tErrorOut>;

        tHandleArgumentFor(size_t position, bool byPointer)
            : tHandleArgument(kIsInput<tHandle> ? tRole::input
                              : kIsError        ? tRole::errorOutput
                                                : tRole::output,
                              byPointer, {sizeof(LStr), 1})
        {
            replace(tHostText(kIsError ? "" : distinctText(position)).release());
            if (kIsInput<tHandle>)
                marks = {distinctText(position)};
        }
    };

    template <class tHandle, class T>
    struct tHandleArgumentFor<tHandle, array1D<T>> : tHandleArgument {
        static constexpr bool kHoldsStrings = std::is_same_v<T, tTextIn> || std::is_same_v<T, tTextOut>;

        tHandleArgumentFor(size_t position, bool byPointer)
            : tHandleArgument(kIsInput<tHandle> ? tRole::input : tRole::output, byPointer,
                              {sizeof(array1D<T>), sizeof(T), 1, kHoldsStrings})
        {
            if constexpr (kHoldsStrings) {
                marks = {distinctText(position, 'a'), distinctText(position, 'b')};
                replace(tHostTextArray{marks[0], marks[1]}.release());
            } else if constexpr (tScalar<T>) {
                marks = {tValue(distinctValue<T>(position, 1)).text, tValue(distinctValue<T>(position, 2)).text};
                replace(tHostArray<T>{distinctValue<T>(position, 1), distinctValue<T>(position, 2)}.release());
            } else {
                replace(tHostArray<T>{T{}, T{}}.release());
            }
            if (!kIsInput<tHandle>)
                marks.clear();
        }
    };

    /// Two rows of three.
    template <class tHandle, class T>
    struct tHandleArgumentFor<tHandle, array2D<T>> : tHandleArgument {
        tHandleArgumentFor(size_t, bool byPointer)
            : tHandleArgument(kIsInput<tHandle> ? tRole::input : tRole::output, byPointer,
                              {sizeof(array2D<T>), sizeof(T), 2})
        {
            replace(tHostArray2D<T>(typename tHostArray2D<T>::tRows(2, std::vector<T>(3))).release());
        }
    };

    template <class T>
        requires requires(T value)
        {
            value.handle;
        }
    struct tArgumentFor<T> : tHandleArgumentFor<T> {
        tArgumentFor(tCase&, size_t position) : tHandleArgumentFor<T>(position, false) {}
    };

    template <class T>
        requires requires(T value)
        {
            value.handle;
        }
    struct tArgumentFor<T*> : tHandleArgumentFor<std::remove_const_t<T>> {
        tArgumentFor(tCase&, size_t position) : tHandleArgumentFor<std::remove_const_t<T>>(position, true) {}
    };

} // namespace nSweep
