#pragma once

namespace mosaria {

class Node;

/// Adds the two tutorial managers to the main scene.
void BuildTutorials(Node& scene);

/// Lets the managers, whenever there are any, hear what the player does with the pieces.
void ConnectTutorialsToEngine();

}  // namespace mosaria
