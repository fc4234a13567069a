// The program of a layer's link check (cmake/layer_libraries.cmake): all of
// one layer's objects and the layers below it, never run.
int main() { return 0; }
