#include <cstdio>

int main() {
  std::puts("zenfall");
  return 0;
}
