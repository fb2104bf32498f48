/*
 * Answers where the next piece attaches, testing connetion on each query, so one assigned after
 * Awake has logged its absence is still used.
 */
#include "game/world/TransformConnectionsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void TransformConnectionsHandler::Awake() {
  if (!connetion)
    engine::Debug::LogError("TransformConnectionsHandler on " + gameObject().name() +
                            ": connetion is not set");
}

engine::Vector3 TransformConnectionsHandler::GetMyTransformConnection() const {
  return connetion ? connetion->position() : transform().position();
}
