/*
 * Lets a kisser reach its target without knowing the target's kind.
 */
#pragma once
namespace engine {
class Transform;
}

class ITakeKiss {
public:
    virtual ~ITakeKiss() = default;
    virtual void TakeKiss(engine::Transform* _kisser) = 0;
};
