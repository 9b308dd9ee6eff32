-- The layout database of the bill: a copy of this file receives one row per
-- printed line of the bill (column names as the page layouts that read it
-- expect them).
CREATE TABLE Layout (
  Codigo TEXT,
  "Descripciónbreve" TEXT,
  um TEXT,
  Cantidad INTEGER,
  "Elaboración" REAL,
  Precio REAL,
  "Descripción" TEXT
);
