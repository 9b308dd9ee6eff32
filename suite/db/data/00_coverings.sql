-- Data database: floor coverings; the material archive and the floor and
-- ceiling library follow in the next files.

-- Floor coverings: thermal resistances of EN 1264-2 / EN 12524 for the
-- usual thicknesses (ceramic tiles 0.01, stone 0.015, vinyl 0.025, laminate
-- and thin parquet 0.05, parquet 20 mm 0.10, carpet 0.10-0.15 m2K/W).
CREATE TABLE pavimenti (
  codice      INTEGER PRIMARY KEY AUTOINCREMENT,
  Descrizione TEXT COLLATE NOCASE,
  Valore      REAL
);

INSERT INTO pavimenti (codice, Descrizione, Valore) VALUES
  (1, 'Piastrelle ceramiche', 0.01),
  (2, 'Pietra naturale / marmo', 0.015),
  (3, 'Vinile / PVC', 0.025),
  (4, 'Laminato 8 mm', 0.05),
  (5, 'Parquet 10 mm', 0.05),
  (6, 'Parquet 20 mm', 0.10),
  (7, 'Moquette sottile', 0.10),
  (8, 'Moquette spessa', 0.15);
