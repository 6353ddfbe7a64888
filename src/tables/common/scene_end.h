#pragma once

// What the card tables' scenes and the baccarat lobby let go of as they end: the music, the sounds they
// loaded, every window and the characters shown in them.
void EndTableScene();
