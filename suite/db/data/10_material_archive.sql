-- Material archive and the categories of materials and structures.
--
-- λ [W/(m K)], density [kg/m3] and specific heat [J/(kg K)] are the design
-- values of EN ISO 10456:2007, Table 3 (design thermal values for materials
-- in general building applications), for the concretes (medium density by
-- density, reinforced with 1 % and 2 % of steel), plasters and renders,
-- plasterboard, ceramic tiles, marble, timber, OSB and plywood, floor
-- coverings (plastic; carpet as the wool underlay), low-density
-- polyethylene, bitumen felt/sheet and sand and gravel. Insulation boards,
-- masonry units, lightweight concretes, clay-concrete slabs, screeds,
-- laminate and crawl-space pods, which that table leaves to their product
-- standards, carry the declared values usual for those products.
-- Air layers are given by their conductance C = 1/R [W/(m2 K)], R from
-- EN ISO 6946 for unventilated 50 mm layers (0.21 heat flowing down, 0.16 up).
-- `Spessore` is the usual thickness in cm (0 = typed per layer).

CREATE TABLE CATEG (
  Categoria TEXT PRIMARY KEY COLLATE NOCASE
);

CREATE TABLE CATARC (
  Categoria TEXT PRIMARY KEY COLLATE NOCASE
);

CREATE TABLE ARCHIVIO (
  COD       TEXT PRIMARY KEY COLLATE NOCASE,
  NOME      TEXT COLLATE NOCASE,
  LAMDA     REAL DEFAULT 0,
  COND      REAL DEFAULT 0,
  Spessore  REAL DEFAULT 0,
  MU        REAL DEFAULT 0,
  DENSITA   REAL DEFAULT 0,
  CT        REAL DEFAULT 0,
  Categoria TEXT COLLATE NOCASE
);
CREATE INDEX percat ON ARCHIVIO (Categoria, NOME);
CREATE UNIQUE INDEX PerCod ON ARCHIVIO (COD);

INSERT INTO CATEG (Categoria) VALUES
  ('Calcestruzzi'), ('Massetti e sottofondi'), ('Murature'), ('Isolanti'),
  ('Intonaci e lastre'), ('Pavimentazioni'), ('Legno e derivati'),
  ('Membrane e teli'), ('Intercapedini d''aria'), ('Pietre e inerti');

INSERT INTO ARCHIVIO (COD, NOME, LAMDA, COND, Spessore, MU, DENSITA, CT, Categoria) VALUES
  ('CLS01', 'Calcestruzzo ordinario',          1.65,  0,    0,    120,    2200, 1000, 'Calcestruzzi'),
  ('CLS02', 'Calcestruzzo armato 1%',          2.30,  0,    0,    130,    2300, 1000, 'Calcestruzzi'),
  ('CLS03', 'Calcestruzzo armato 2%',          2.50,  0,    0,    130,    2400, 1000, 'Calcestruzzi'),
  ('CLS04', 'Calcestruzzo media densità',      1.15,  0,    0,    100,    1800, 1000, 'Calcestruzzi'),
  ('CLS05', 'Cls alleggerito argilla esp.', 0.33, 0,    0,      6,    1000, 1000, 'Calcestruzzi'),
  ('CLS06', 'Calcestruzzo alleggerito EPS',    0.12,  0,    0,      5,     400, 1000, 'Calcestruzzi'),
  ('SOL01', 'Solaio laterocemento 16+4',       0,     3.13, 20,     9,    1150, 1000, 'Calcestruzzi'),
  ('SOL02', 'Solaio laterocemento 20+4',       0,     2.78, 24,     9,    1100, 1000, 'Calcestruzzi'),
  ('MAS01', 'Massetto cementizio',             1.40,  0,    5,     50,    2000, 1000, 'Massetti e sottofondi'),
  ('MAS02', 'Massetto anidrite',               1.20,  0,    4.5,   20,    2100, 1000, 'Massetti e sottofondi'),
  ('MAS03', 'Sottofondo alleggerito',          0.20,  0,    0,      8,     600, 1000, 'Massetti e sottofondi'),
  ('MAS04', 'Malta cementizia',                1.00,  0,    0,     10,    1800, 1000, 'Massetti e sottofondi'),
  ('MUR01', 'Mattone pieno',                   0.72,  0,    12,    10,    1800,  840, 'Murature'),
  ('MUR02', 'Laterizio forato',                0.30,  0,    8,      7,     800,  840, 'Murature'),
  ('MUR03', 'Blocco laterizio porizzato',   0.18,  0,    30,     7,     750,  840, 'Murature'),
  ('MUR04', 'Blocco calcestruzzo cellulare', 0.11, 0,    30,     7,     500, 1000, 'Murature'),
  ('ISO01', 'Polistirene espanso EPS',         0.035, 0,    0,     60,      20, 1450, 'Isolanti'),
  ('ISO02', 'Polistirene espanso grafitato',   0.031, 0,    0,     60,      18, 1450, 'Isolanti'),
  ('ISO03', 'Polistirene estruso XPS',         0.034, 0,    0,    150,      35, 1450, 'Isolanti'),
  ('ISO04', 'Lana minerale di roccia',         0.036, 0,    0,      1,     100, 1030, 'Isolanti'),
  ('ISO05', 'Lana di vetro',                   0.038, 0,    0,      1,      20, 1030, 'Isolanti'),
  ('ISO06', 'Fibra di legno',                  0.040, 0,    0,      5,     160, 2100, 'Isolanti'),
  ('ISO07', 'Poliuretano espanso PUR',         0.025, 0,    0,     60,      35, 1400, 'Isolanti'),
  ('ISO08', 'Sughero espanso',                 0.042, 0,    0,     10,     120, 1560, 'Isolanti'),
  ('INT01', 'Intonaco di gesso',               0.40,  0,    1.5,   10,    1000, 1000, 'Intonaci e lastre'),
  ('INT02', 'Intonaco calce e sabbia',         0.80,  0,    1.5,   10,    1600, 1000, 'Intonaci e lastre'),
  ('INT03', 'Intonaco cementizio',             1.00,  0,    1.5,   10,    1800, 1000, 'Intonaci e lastre'),
  ('INT04', 'Lastra in cartongesso',           0.25,  0,    1.25,  10,     900, 1000, 'Intonaci e lastre'),
  ('PAV01', 'Piastrelle ceramiche',            1.30,  0,    1,   9999,    2300,  840, 'Pavimentazioni'),
  ('PAV02', 'Parquet rovere',                  0.18,  0,    1.5,  200,     700, 1600, 'Pavimentazioni'),
  ('PAV03', 'Laminato',                        0.17,  0,    0.8,  100,     900, 1700, 'Pavimentazioni'),
  ('PAV04', 'Moquette',                        0.06,  0,    1,      5,     200, 1300, 'Pavimentazioni'),
  ('PAV05', 'Vinile / PVC',                    0.25,  0,    0.3, 10000,   1700, 1400, 'Pavimentazioni'),
  ('PAV06', 'Marmo',                           3.50,  0,    2,  10000,    2800, 1000, 'Pavimentazioni'),
  ('LEG01', 'Legno di abete',                  0.12,  0,    0,     50,     450, 1600, 'Legno e derivati'),
  ('LEG02', 'Legno di rovere',                 0.18,  0,    0,    200,     700, 1600, 'Legno e derivati'),
  ('LEG03', 'Pannello OSB',                    0.13,  0,    2.2,   50,     650, 1700, 'Legno e derivati'),
  ('LEG04', 'Compensato',                      0.13,  0,    2,    220,     500, 1600, 'Legno e derivati'),
  ('MEM01', 'Foglio in polietilene',           0.33,  0,    0.02, 100000,  920, 2200, 'Membrane e teli'),
  ('MEM02', 'Guaina bituminosa',               0.23,  0,    0.4, 50000,   1100, 1000, 'Membrane e teli'),
  ('ARI01', 'Aria 5 cm flusso discendente', 0, 4.76, 5, 1, 1.23, 1008, 'Intercapedini d''aria'),
  ('ARI02', 'Aria 5 cm flusso ascendente',  0, 6.25, 5, 1, 1.23, 1008, 'Intercapedini d''aria'),
  ('INE01', 'Ghiaia e sabbia',                 2.00,  0,    0,     50,    1950, 1045, 'Pietre e inerti'),
  ('INE02', 'Vespaio aerato con igloo',        0,     2.50, 0,      1,     300, 1000, 'Pietre e inerti');

INSERT INTO CATARC (Categoria) VALUES
  ('Solai contro terra'), ('Solai intermedi'), ('Solai su locali non riscaldati'),
  ('Solai in legno'), ('Solai di copertura');
