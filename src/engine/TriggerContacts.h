#pragma once
// Contacts between trigger colliders and the other colliders, found once a frame after the fixed
// steps by their world boxes, for the triggers whose object has a listener: a contact that begins, each frame it lasts, and its end are told to
// the components of the trigger's object that listen (ITriggerContactListener). A collider that is
// destroyed during a contact sends no end (its listeners learn of it in their own way); one
// disabled or deactivated ends its contacts. Main thread.
namespace airport::engine {

class Collider;

class ITriggerContactListener {
public:
    // Listeners count themselves, so that a frame without any finds no contacts at all: with a
    // trigger sphere on every passenger and vehicle, testing all of them against every collider
    // cost most of a busy frame, for nobody.
    ITriggerContactListener();
    ITriggerContactListener(const ITriggerContactListener&);
    ITriggerContactListener& operator=(const ITriggerContactListener&) = default;
    virtual ~ITriggerContactListener();
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerStay(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

class TriggerContacts {
public:
    // Finds the frame's contacts and tells the listeners (the engine loop runs it each frame).
    static void Step();
};

}  // namespace airport::engine
