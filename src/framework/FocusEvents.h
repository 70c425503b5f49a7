#pragma once

#include <functional>

namespace fw {

// Got and lost focus events of a control that can hold the focus.
class FocusEvents
{
public:
    virtual ~FocusEvents() = default;

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    void RaiseGotFocus()
    {
        if (GotFocus)
            GotFocus();
    }
    void RaiseLostFocus()
    {
        if (LostFocus)
            LostFocus();
    }
};

} // namespace fw
