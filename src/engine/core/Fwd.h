/*
 * Forward declares core types so that headers can name them without their definitions.
 */
#pragma once

namespace engine {
class Object;
template <class T>
class Ref;
class Component;
class GameObject;
class Transform;
class Scene;
class World;
class Subsystem;
class Scheduler;
class Resources;
struct Time;
class Random;
}  // namespace engine
