#include "payroll/worker_category.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(WorkerCategory, ContributorKindFromTaxClassAndCategory) {
  const struct {
    int classTrib, category, kind;
  } cases[] = {
      {99, 721, 1}, {99, 722, 1}, {99, 701, 2}, {99, 711, 2}, {99, 731, 0},
      {99, 734, 4}, {99, 101, 0}, {21, 731, 6}, {80, 734, 6}, {22, 701, 5},
      {60, 731, 5}, {60, 734, 5}, {80, 701, 2}, {21, 721, 1}, {60, 711, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.classTrib << "/" << c.category);
    EXPECT_EQ(ContributorKind(c.classTrib, c.category), c.kind);
  }
}

TEST(WorkerCategory, CategoryClass) {
  const struct {
    int category, cls;
  } cases[] = {
      {101, 0}, {199, 0}, {301, 0}, {314, 0}, {201, 1}, {305, 1}, {721, 1},
      {906, 1}, {311, 2}, {701, 2}, {904, 2}, {905, 3}, {991, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(CategoryClass(c.category), c.cls);
  }
}

}  // namespace
}  // namespace tv
