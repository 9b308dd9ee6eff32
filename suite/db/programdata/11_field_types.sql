-- Column types the schema conversion rows can add.
INSERT INTO YYTipo (codtipo, desctipo, DIM) VALUES
  (1, 'TEXT', -1),
  (2, 'DOUBLE', 0),
  (3, 'LONG', 0),
  (4, 'YESNO', 0),
  (5, 'MEMO', 0),
  (6, 'CURRENCY', 0),
  (7, 'DATETIME', 0);
