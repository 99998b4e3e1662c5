#pragma once
// Implemented by a pooled object's component that must hear when the pool hands it out again.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
};
