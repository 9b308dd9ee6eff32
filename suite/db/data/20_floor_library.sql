-- Library of floors and ceilings: structures (`elenco`) built from layers of
-- the material archive (`tabcalc`), listed from the top (inside) down.
-- Each layer copies its material's figures; r, ds and KNORM follow at the
-- end with the transmittance rule of the heat-loss module (r = S/100/λ, or
-- 1/C when λ is 0; KNORM = 1/Σr), which a test checks against the module.

CREATE TABLE elenco (
  NFILE TEXT PRIMARY KEY COLLATE NOCASE,
  Numero INTEGER, DESCR TEXT COLLATE NOCASE,
  KNORM REAL DEFAULT 0, KADOT REAL DEFAULT 0, KNORM_10 REAL DEFAULT 0, KADOT_10 REAL DEFAULT 0,
  TIPO INTEGER DEFAULT 0, COLORE TEXT, Categoria TEXT COLLATE NOCASE, Grafico BLOB, Colore3d INTEGER DEFAULT 0,
  TI REAL DEFAULT 0, TE REAL DEFAULT 0, URI REAL DEFAULT 0, URE REAL DEFAULT 0, WIND REAL DEFAULT 0.67,
  PERCINC REAL DEFAULT 0, ESTI REAL DEFAULT 0, ESTE REAL DEFAULT 0, ESURI REAL DEFAULT 0, ESURE REAL DEFAULT 0,
  ESG REAL DEFAULT 0, Epson REAL DEFAULT 0, TIPOSTRUT INTEGER DEFAULT 0, Tr1 INTEGER DEFAULT 0,
  Tr2 INTEGER DEFAULT 0, ST_VET TEXT, ALFA REAL DEFAULT 0, ALFA_10 REAL DEFAULT 0, BETA REAL DEFAULT 0,
  BETA_10 REAL DEFAULT 0
);
CREATE UNIQUE INDEX elenco_nfile ON elenco (NFILE);

CREATE TABLE tabcalc (
  Nfile TEXT COLLATE NOCASE, posiz INTEGER, COD TEXT COLLATE NOCASE, NOME TEXT COLLATE NOCASE,
  S REAL DEFAULT 0, lamda REAL DEFAULT 0, Cond REAL DEFAULT 0, mu REAL DEFAULT 0, densita REAL DEFAULT 0,
  ct REAL DEFAULT 0, r REAL DEFAULT 0, dt REAL DEFAULT 0, tf REAL DEFAULT 0, ps REAL DEFAULT 0,
  rv REAL DEFAULT 0, dp REAL DEFAULT 0, pv REAL DEFAULT 0, ds REAL DEFAULT 0, cts REAL DEFAULT 0,
  PRIMARY KEY (Nfile, posiz)
);
CREATE INDEX Nfile ON tabcalc (Nfile, posiz);

-- TIPO: the structure types of the heat-loss archive (2 inner floor,
-- 5 outer floor, 3 inner ceiling, 6 outer ceiling).
INSERT INTO elenco (NFILE, Numero, DESCR, TIPO, Categoria) VALUES
  ('F0001',  1, 'Platea su terreno non isolata',   5, 'Solai contro terra'),
  ('F0002',  2, 'Platea su terreno isolata XPS',   5, 'Solai contro terra'),
  ('F0003',  3, 'Vespaio aerato isolato EPS',      5, 'Solai contro terra'),
  ('F0004',  4, 'Solaio su locale riscaldato', 2, 'Solai intermedi'),
  ('F0005',  5, 'Intermedio con sottofondo',       2, 'Solai intermedi'),
  ('F0006',  6, 'Intermedio anidrite e parquet',   2, 'Solai intermedi'),
  ('F0007',  7, 'Su locale non riscaldato',        5, 'Solai su locali non riscaldati'),
  ('F0008',  8, 'Su cantina isolato lana',         5, 'Solai su locali non riscaldati'),
  ('F0009',  9, 'Su autorimessa',                  5, 'Solai su locali non riscaldati'),
  ('F0010', 10, 'Solaio in legno su travi',        2, 'Solai in legno'),
  ('F0011', 11, 'Solaio in legno fibra di legno',  2, 'Solai in legno'),
  ('F0012', 12, 'Sottotetto non abitabile',        6, 'Solai di copertura'),
  ('F0013', 13, 'Soffitto verso locale riscald.',  3, 'Solai intermedi'),
  ('F0014', 14, 'Pavimento su porticato aperto',   5, 'Solai su locali non riscaldati');

CREATE TEMP TABLE layer_plan (Nfile TEXT, step INTEGER, COD TEXT, S REAL);
INSERT INTO layer_plan (Nfile, step, COD, S) VALUES
  ('F0001', 1, 'PAV01', 1), ('F0001', 2, 'MAS01', 6), ('F0001', 3, 'CLS02', 20), ('F0001', 4, 'INE01', 20),
  ('F0002', 1, 'PAV01', 1), ('F0002', 2, 'MAS01', 6), ('F0002', 3, 'MEM01', 0.02), ('F0002', 4, 'ISO03', 8),
  ('F0002', 5, 'CLS02', 20), ('F0002', 6, 'INE01', 20),
  ('F0003', 1, 'PAV01', 1), ('F0003', 2, 'MAS01', 6), ('F0003', 3, 'ISO01', 6), ('F0003', 4, 'MEM02', 0.4),
  ('F0003', 5, 'CLS02', 5), ('F0003', 6, 'INE02', 40),
  ('F0004', 1, 'PAV01', 1), ('F0004', 2, 'MAS01', 6), ('F0004', 3, 'SOL02', 24), ('F0004', 4, 'INT01', 1.5),
  ('F0005', 1, 'PAV01', 1), ('F0005', 2, 'MAS01', 6), ('F0005', 3, 'MAS03', 8), ('F0005', 4, 'SOL01', 20),
  ('F0005', 5, 'INT02', 1.5),
  ('F0006', 1, 'PAV02', 1.5), ('F0006', 2, 'MAS02', 4.5), ('F0006', 3, 'MEM01', 0.02), ('F0006', 4, 'CLS06', 10),
  ('F0006', 5, 'SOL02', 24), ('F0006', 6, 'INT01', 1.5),
  ('F0007', 1, 'PAV01', 1), ('F0007', 2, 'MAS01', 6), ('F0007', 3, 'ISO01', 4), ('F0007', 4, 'MAS03', 8),
  ('F0007', 5, 'SOL02', 24), ('F0007', 6, 'INT02', 1.5),
  ('F0008', 1, 'PAV03', 0.8), ('F0008', 2, 'MAS01', 6), ('F0008', 3, 'SOL02', 24), ('F0008', 4, 'ISO04', 8),
  ('F0008', 5, 'INT04', 1.25),
  ('F0009', 1, 'PAV01', 1), ('F0009', 2, 'MAS01', 6), ('F0009', 3, 'ISO03', 6), ('F0009', 4, 'CLS02', 25),
  ('F0009', 5, 'ISO04', 10), ('F0009', 6, 'INT03', 1.5),
  ('F0010', 1, 'PAV02', 1.5), ('F0010', 2, 'MAS01', 5), ('F0010', 3, 'MEM01', 0.02), ('F0010', 4, 'LEG03', 2.2),
  ('F0010', 5, 'LEG01', 4), ('F0010', 6, 'ARI01', 5), ('F0010', 7, 'INT04', 1.25),
  ('F0011', 1, 'PAV02', 1.5), ('F0011', 2, 'MAS02', 4.5), ('F0011', 3, 'ISO06', 6), ('F0011', 4, 'LEG01', 4),
  ('F0012', 1, 'ISO05', 16), ('F0012', 2, 'MEM01', 0.02), ('F0012', 3, 'SOL01', 20), ('F0012', 4, 'INT01', 1.5),
  ('F0013', 1, 'INT01', 1.5), ('F0013', 2, 'SOL02', 24), ('F0013', 3, 'MAS03', 8), ('F0013', 4, 'MAS01', 6),
  ('F0013', 5, 'PAV01', 1),
  ('F0014', 1, 'PAV06', 2), ('F0014', 2, 'MAS01', 6), ('F0014', 3, 'ISO07', 8), ('F0014', 4, 'CLS02', 25),
  ('F0014', 5, 'ISO02', 10), ('F0014', 6, 'INT03', 1.5);

-- Positions one million apart, as the layer editors lay them out.
INSERT INTO tabcalc (Nfile, posiz, COD, NOME, S, lamda, Cond, mu, densita, ct)
SELECT p.Nfile, p.step * 1000000, a.COD, a.NOME, p.S, a.LAMDA, a.COND, a.MU, a.DENSITA, a.CT
FROM layer_plan p JOIN ARCHIVIO a ON a.COD = p.COD;
DROP TABLE layer_plan;

UPDATE tabcalc SET
  r = CASE WHEN lamda <> 0 THEN S / 100.0 / lamda WHEN Cond <> 0 THEN 1.0 / Cond ELSE 0 END,
  ds = S * densita / 100.0;
UPDATE elenco SET KNORM = (SELECT CASE WHEN SUM(r) > 0 THEN 1.0 / SUM(r) ELSE 0 END
                           FROM tabcalc WHERE tabcalc.Nfile = elenco.NFILE);
