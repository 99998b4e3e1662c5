#pragma once
class CharacterLoveState;

// A kind that falls in love with an authored lover.
class ILover {
public:
    virtual ~ILover() = default;
    virtual CharacterLoveState& LoveState() = 0;
    virtual void ChangeToLoveState() = 0;
};
