// The program of a layer's link check: it calls nothing, the layer's whole
// library is linked in around it.
int main() { return 0; }
