// The way notes are written, in scores and in recipes alike.
#pragma once

#include <string>
#include <vector>

struct Note {
  double start = 0;  // seconds
  double length = 0;
  int key = 0;  // 60 is middle C
  int velocity = 0;
};

std::vector<std::string> Words(const std::string& text);

// 60 for "C4", 61 for "C#4" and "Db4".
int KeyOf(const std::string& name);

// Each step is a note, a chord such as "C4+E4", a rest "." or a hold "-". A last "!" makes it loud, and a "?" soft.
std::vector<Note> ReadSteps(const std::vector<std::string>& steps, const std::vector<double>& lengths);
