#pragma once

#include "shell/ISingleton.h"

namespace pairwell {

// The Init protocol both kinds of manager share: Init runs OnInit once, and IsInited tells
// whether it has run.
class SingletonBase : public ISingleton {
public:
    bool IsInited() const override { return m_IsInited; }

    void Init() override
    {
        if (m_IsInited)
            return;
        OnInit();
        m_IsInited = true;
    }

protected:
    virtual void OnInit() {}

private:
    bool m_IsInited = false;
};

} // namespace pairwell
