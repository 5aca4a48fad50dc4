#pragma once

/// What the start of the game has to do for the services.

class Node;

/// Checks the shop's catalogue, joins its ad counts to the daily resets, and gives the model its
/// remote value. Throws `StartupError` naming the file and the field of a bad catalogue.
void SetUpServices();

/// Adds the service singletons to the first scene. They are kept for the rest of the run.
void AddServiceObjects(Node& sceneRoot);
