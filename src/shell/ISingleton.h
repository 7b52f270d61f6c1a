#pragma once

namespace pairwell {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual bool IsInited() const = 0;
    virtual void Init() = 0;
    virtual void Destroy() = 0;
};

} // namespace pairwell
