#pragma once
// One behaviour of a computer-driven character: entered once per switch, updated every frame.
// There is no exit step; a state keeps its fields from one entry to the next.
class CharacterBase;

class CharacterBaseState {
public:
    virtual ~CharacterBaseState() = default;
    virtual void OnEnter(CharacterBase& characterBase) = 0;
    virtual void OnUpdate(CharacterBase& characterBase) = 0;
};
