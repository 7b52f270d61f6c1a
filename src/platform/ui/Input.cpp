/*
 * Keeps one pointer state for the whole program, written by the Set methods and read by polling.
 * Down, up and back last until the next BeginFrame, which must therefore run before a frame's
 * events are recorded; held and position carry over.
 */
#include "platform/ui/Input.h"

namespace pairwell::platform {

namespace {

struct State {
    bool down = false;
    bool held = false;
    bool up = false;
    bool back = false;
    Vector3 position;
};

State& S()
{
    static State state;
    return state;
}

} // namespace

bool Input::GetMouseButtonDown(int button)
{
    return button == 0 && S().down;
}

bool Input::GetMouseButton(int button)
{
    return button == 0 && S().held;
}

bool Input::GetMouseButtonUp(int button)
{
    return button == 0 && S().up;
}

bool Input::GetKeyDown(KeyCode key)
{
    return key == KeyCode::Escape && S().back;
}

Vector3 Input::mousePosition()
{
    return S().position;
}

int Input::touchCount()
{
    // The frame of the release still counts as a touch, so polling code that checks the count
    // first can see the touch end.
    return S().held || S().up ? 1 : 0;
}

void Input::BeginFrame()
{
    S().down = S().up = S().back = false;
}

void Input::SetDown(Vector3 position)
{
    S().down = S().held = true;
    S().position = position;
}

void Input::SetMove(Vector3 position)
{
    S().position = position;
}

void Input::SetUp(Vector3 position)
{
    S().up = true;
    S().held = false;
    S().position = position;
}

void Input::SetBack()
{
    S().back = true;
}

void Input::Reset()
{
    S() = State{};
}

} // namespace pairwell::platform
