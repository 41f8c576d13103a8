// Compiled with a lower layer's include folders by the layer_walls tests:
// each include of a higher layer must not be found.
#include LAYER_HEADER
