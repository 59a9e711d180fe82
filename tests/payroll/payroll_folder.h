#pragma once
// A test's data folder with the shipped pay item register (ShippedItemsTest)
// and, for PayrollFolderTest, the period folders and employer 00001
// (record 0).
#include <gtest/gtest.h>

#include "payroll/receipt/receipt_model.h"
#include "registers/employer_register.h"
#include "store/data_folder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

class ShippedItemsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    CopyShipped("F31R0.DA2", kPayItemFile);
    items_ = LoadPayItemCatalog();
    ASSERT_FALSE(items_.empty());
  }

  PayItemCatalog items_;
};

class PayrollFolderTest : public ShippedItemsTest {
 protected:
  void SetUp() override {
    ShippedItemsTest::SetUp();
    ASSERT_TRUE(MakePeriodFolders());
    WriteFileBytes("F00R0.DAT", BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"}}));
  }
};

}  // namespace tv::test
