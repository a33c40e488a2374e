#pragma once
// What the challenge panel asks of the challenge desk client that owns it.
class CColPanelOwner {
public:
    virtual ~CColPanelOwner() = default;
    // The exit button: leave the challenge.
    virtual void LeaveChallenge() = 0;
};
