// One object a program installs at start-up for the code beneath it: a model's part or driver.
// Constant-initialized, so that no static initializer can see it before it exists.
#pragma once

#include <cstdio>
#include <cstdlib>

template <typename T>
class Installed {
public:
    constexpr explicit Installed(const char* what) : what_(what) {}
    void install(T& object) { object_ = &object; }
    // The object; a program that uses it before installing it stops with a message.
    T& get() const {
        if (object_ == nullptr) {
            std::fprintf(stderr, "no %s installed\n", what_);
            std::abort();
        }
        return *object_;
    }

private:
    const char* what_;
    T* object_ = nullptr;
};
